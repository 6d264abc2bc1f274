#pragma once
// The update-history page: the page template, the version notes, and loading a page
// into a browser the way the page loader does it: from UTF-8 bytes with a
// byte-order mark and CR LF after every line.

#include <QByteArray>
#include <QString>

class QTextBrowser;

// Nine lines separated by a single CR; "%s" on line 8 takes the body.
extern const QString HtmlPageTemplate;
// The version notes, newest first, on one line.
extern const QString UpdateHistoryHtml;

// The bytes a page is loaded from: the UTF-8 byte-order mark, then every line of
// Html (split at CR, LF or CR LF) followed by CR LF.
QByteArray HtmlPageBytes(const QString& Html);

// The template with Body in place of "%s", unescaped.
QString HtmlPage(const QString& Body);

// Loads the page HtmlPage(Body).
void ShowHtmlPage(const QString& Body, QTextBrowser* Browser);

// Hides the browser, clears it, loads Html from its bytes and shows the browser
// again, also when loading fails.
void LoadHtmlToBrowser(const QString& Html, QTextBrowser* Browser);
