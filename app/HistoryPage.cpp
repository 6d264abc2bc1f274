#include "HistoryPage.h"

#include "HtmlText.h"
#include "TextLines.h"

#include <QTextBrowser>
#include <QTextDocument>

const QString HtmlPageTemplate = QStringLiteral(
    "<html>\r"
    "<style>\r"
    "body {margin: 0; padding: 3px; color:#ffffff; background-color:#101010; font-size:11px; font-family: verdana;"
    "\tline-height:1.15em;}\r"
    "p, ul {margin:0; padding:0px;}\r"
    "ul {margin-left:20px; padding:1px;list-style-type: disc;}\r"
    "</style>\r"
    "<body>\r"
    "%s\r"
    "</body></html>");

const QString UpdateHistoryHtml = QStringLiteral(
    "<p align=\"center\"><font color=\"#00ff00\"><b>Версия 2.1</b></font></p><ul><li>"
    "добавлено чтение версии 150 elements.data</li></ul><br>"
    "<p align=\"center\"><font color=\"#00ff00\"><b>Версия 2.0</b></font></p><ul><li>"
    "добавлено чтение версии 160 elements.data</li></ul><br>"
    "<p align=\"center\"><font color=\"#00ff00\"><b>Версия 1.0</b></font></p><ul><li>"
    "базовая версия</li></ul><br>");

QByteArray HtmlPageBytes(const QString& Html)
{
    QByteArray bytes("\xEF\xBB\xBF");
    for (const QString& line : SplitLines(Html))
        bytes += line.toUtf8() + "\r\n";
    return bytes;
}

QString HtmlPage(const QString& Body)
{
    return ReplaceAll(HtmlPageTemplate, QStringLiteral("%s"), Body);
}

void ShowHtmlPage(const QString& Body, QTextBrowser* Browser)
{
    LoadHtmlToBrowser(HtmlPage(Body), Browser);
}

void LoadHtmlToBrowser(const QString& Html, QTextBrowser* Browser)
{
    struct ShowAgain {
        QTextBrowser* browser;
        ~ShowAgain() { browser->setVisible(true); }
    };
    Browser->setVisible(false);
    const ShowAgain showAgain{Browser};
    // The blank page first: nothing of the previous page stays if loading fails.
    Browser->clear();
    // A page's lists carry their own margin and padding, as in a web browser, where
    // they replace the default list indent; the browser's own indent per level
    // would come on top of them.
    Browser->document()->setIndentWidth(0);
    // The byte-order mark is dropped, as a browser reading the bytes would.
    Browser->setHtml(DecodeUtf8Text(HtmlPageBytes(Html)));
}
