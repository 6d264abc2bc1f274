// The update-history window and its page.

#include "WindowTest.h"

#include "ElementOffset.h"
#include "Forms.h"
#include "HistoryPage.h"
#include "history.h"

#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <QTimer>
#include <QToolButton>
#include <QtTest/QTest>

namespace {

TEST(HistoryPage, TheLoadedBytesAreTheNineTemplateLinesWithTheNotes)
{
    // Only the lengths of the two sources are pinned here; the byte comparison below shows how
    // they combine.
    EXPECT_EQ(HtmlPageTemplate.size(), 268);
    EXPECT_EQ(UpdateHistoryHtml.size(), 366);

    // The expected bytes open with the UTF-8 byte-order mark, and every line ends in CR LF. The
    // body rule and its line-height form one line joined by a tab, and all three versions' notes
    // sit on one line between the body tags.
    const QByteArray expected =
        "\xEF\xBB\xBF"
        "<html>\r\n"
        "<style>\r\n"
        "body {margin: 0; padding: 3px; color:#ffffff; background-color:#101010; font-size:11px; font-family: verdana;"
        "\tline-height:1.15em;}\r\n"
        "p, ul {margin:0; padding:0px;}\r\n"
        "ul {margin-left:20px; padding:1px;list-style-type: disc;}\r\n"
        "</style>\r\n"
        "<body>\r\n"
        "<p align=\"center\"><font color=\"#00ff00\"><b>Версия 2.1</b></font></p><ul><li>"
        "добавлено чтение версии 150 elements.data</li></ul><br>"
        "<p align=\"center\"><font color=\"#00ff00\"><b>Версия 2.0</b></font></p><ul><li>"
        "добавлено чтение версии 160 elements.data</li></ul><br>"
        "<p align=\"center\"><font color=\"#00ff00\"><b>Версия 1.0</b></font></p><ul><li>"
        "базовая версия</li></ul><br>\r\n"
        "</body></html>\r\n";
    // The page built from the notes must equal these bytes exactly, byte-order mark and line ends
    // included.
    EXPECT_EQ(HtmlPageBytes(HtmlPage(UpdateHistoryHtml)), expected);
}

TEST(HistoryPage, LinesBreakAtCrLfOrCrLfAndEachEndsWithCrLf)
{
    // Each case pairs a page text with the bytes expected after the mark. In "a\r\r\nb" the lone
    // CR ends "a" and the CR LF ends an empty line, which gives "a\r\n\r\nb\r\n". In "a\n\rb" the
    // LF ends "a" and the CR ends an empty line. A final CR LF adds no empty line, and empty text
    // gives the mark alone.
    const struct {
        const char* html;
        const char* bytes;
    } cases[] = {
        {"", ""},
        {"a", "a\r\n"},
        {"a\rb", "a\r\nb\r\n"},
        {"a\nb", "a\r\nb\r\n"},
        {"a\r\nb\r\n", "a\r\nb\r\n"},
        {"a\r\r\nb", "a\r\n\r\nb\r\n"},
        {"a\n\rb", "a\r\n\r\nb\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.html);
        EXPECT_EQ(HtmlPageBytes(QString::fromUtf8(c.html)), QByteArray("\xEF\xBB\xBF") + c.bytes);
    }
}

TEST(HistoryWindow, TheCaptionFollowsTheLanguageIndexAndTheWindowIsSizeable)
{
    const struct {
        std::int32_t language;
        QString caption;
    } cases[] = {
        {1, QStringLiteral("История обновлений...")},
        {2, QStringLiteral("Updates history...")},
        {3, QStringLiteral("Atualiza a história ...")},
        {4, QStringLiteral("История обновлений...")},  // no text: the design caption
        {5, QStringLiteral("История обновлений...")},
    };
    // LangIndex is global: it is saved here and restored after the loop, so later tests see the
    // value they started with. EXPECT rather than ASSERT in the loop keeps the restore reachable.
    const std::int32_t saved = LangIndex;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        LangIndex = c.language;
        // A fresh window for each case, built after the index is set, since the caption is what
        // the window has once it is constructed.
        const THistoryFrm window;
        EXPECT_EQ(window.windowTitle(), c.caption);
    }
    LangIndex = saved;

    // Built with the restored index: size and flags do not depend on the language.
    const THistoryFrm window;
    EXPECT_EQ(window.size(), QSize(791, 479));
    EXPECT_TRUE(window.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(window.windowFlags() & Qt::WindowMinimizeButtonHint);
}

TEST(HistoryWindow, NotesStandAtThePagesOwnListIndent)
{
    // The page puts its lists 20 pixels in, plus 3 of body padding and 1 of list
    // padding: its notes start about 24 pixels from the left edge, not a browser's
    // default list indent further.
    THistoryFrm window;
    // The page is laid out only once the window is shown and exposed, so cursor positions are read
    // after that.
    ShowHtmlPage(UpdateHistoryHtml, window.History);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QTextDocument* page = window.History->document();
    int notes = 0;
    // Only list blocks are measured; the version headings are centred paragraphs and would not
    // start at the indent.
    for (QTextBlock block = page->begin(); block.isValid(); block = block.next()) {
        if (!block.textList())
            continue;
        ++notes;
        QTextCursor atStart(block);
        const int left = window.History->cursorRect(atStart).left();
        // One pixel of tolerance either way around the 24.
        EXPECT_NEAR(left, 24, 1) << block.text().toStdString();
    }
    // One note for each of the three versions.
    EXPECT_EQ(notes, 3);
}

class HistoryButtonTest : public WindowTest {
protected:
    void SetUp() override
    {
        // The base SetUp comes first, so errors go to the recorder before any form exists.
        WindowTest::SetUp();
        // All forms are created over the temporary folder, and the main form is shown so that the
        // click reaches its title-bar button.
        CreateForms(Folder(), messages.Sink());
        ScrivelMainForm->show();
    }
    void TearDown() override
    {
        // Forms are destroyed before the base TearDown restores the error sink, so anything
        // reported while they go down is still recorded.
        DestroyForms();
        WindowTest::TearDown();
    }

    // Presses the title-bar button; while the history window is open, notes what
    // it shows and closes it.
    void PressHistoryButton()
    {
        // The timer is queued before the click because the click returns only once the history
        // window has closed. The zero-delay call then runs while that window is open.
        QTimer::singleShot(0, HistoryFrm, [this] {
            shownModally.push_back(HistoryFrm->isVisible() && QApplication::activeModalWidget() == HistoryFrm);
            browserVisible.push_back(HistoryFrm->History->isVisible());
            shownText.append(HistoryFrm->History->toPlainText());
            // Rejecting ends the window, which lets the click return.
            HistoryFrm->reject();
        });
        QTest::mouseClick(ScrivelMainForm->findChild<QToolButton*>(QStringLiteral("TsHistory")), Qt::LeftButton);
    }

    // Each of these three members gets one entry per press.
    std::vector<bool> shownModally;
    std::vector<bool> browserVisible;
    QStringList shownText;
};

TEST_F(HistoryButtonTest, EveryPressLoadsThePageAgainAndShowsTheWindowModally)
{
    auto* button = ScrivelMainForm->findChild<QToolButton*>(QStringLiteral("TsHistory"));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->toolTip(), QStringLiteral("История обновлений"));

    PressHistoryButton();
    // Other text is put in the browser between the presses. The equal texts below show that the
    // second press loads the page again instead of showing what the browser held.
    HistoryFrm->History->setPlainText(QStringLiteral("left over"));
    PressHistoryButton();

    EXPECT_EQ(shownModally, (std::vector<bool>{true, true}));
    EXPECT_EQ(browserVisible, (std::vector<bool>{true, true}));
    ASSERT_EQ(shownText.size(), 2);
    EXPECT_EQ(shownText[0], shownText[1]);
    // The notes' tags take effect: headings and notes as text, no markup left.
    EXPECT_TRUE(shownText[0].contains(QStringLiteral("Версия 2.1"))) << shownText[0].toStdString();
    EXPECT_TRUE(shownText[0].contains(QStringLiteral("базовая версия")));
    // No '<' anywhere means that none of the markup was shown as text.
    EXPECT_FALSE(shownText[0].contains(QLatin1Char('<')));
    EXPECT_FALSE(HistoryFrm->isVisible());
    EXPECT_TRUE(ScrivelMainForm->isVisible());
}

TEST_F(HistoryButtonTest, EscLeavesTheWindowOpenAndTheCloseBoxEndsItWithCancel)
{
    bool openAfterEsc = false;
    // The first Esc goes to the focused widget, or to the window if nothing has focus, and the
    // second to the window itself. The window must still be open after both.
    QTimer::singleShot(0, HistoryFrm, [&openAfterEsc] {
        QWidget* focused = HistoryFrm->focusWidget() ? HistoryFrm->focusWidget() : HistoryFrm;
        QTest::keyClick(focused, Qt::Key_Escape);
        QTest::keyClick(HistoryFrm, Qt::Key_Escape);
        openAfterEsc = HistoryFrm->isVisible();
        // Closing as the close box does ends the window with mrCancel as its result.
        HistoryFrm->close();
    });
    QTest::mouseClick(ScrivelMainForm->findChild<QToolButton*>(QStringLiteral("TsHistory")), Qt::LeftButton);

    EXPECT_TRUE(openAfterEsc);
    EXPECT_FALSE(HistoryFrm->isVisible());
    EXPECT_EQ(HistoryFrm->result(), mrCancel);
}

}  // namespace
