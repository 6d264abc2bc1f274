// Start-up: the windows in their order, the main window's layout, and the
// application's error report.

#include "WindowTest.h"

#include "Errors.h"
#include "ExportReplace.h"
#include "ExtFind.h"
#include "ExtMod.h"
#include "ExtRepl.h"
#include "ExtSave.h"
#include "Forms.h"
#include "ShadowLabel.h"
#include "history.h"
#include "proctype.h"
#include "selelement2010.h"
#include "selicon.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolButton>
#include <QtTest/QTest>

#include <cstdlib>
#include <stdexcept>

namespace {

using StartupTest = WindowTest;

TEST_F(StartupTest, WindowsAreCreatedHiddenInOrderAndDestroyedLastCreatedFirst)
{
    // Creates every form over the temporary folder, with messages sent to the recorder.
    CreateForms(Folder(), messages.Sink());

    const std::vector<QWidget*> inOrder = {ScrivelMainForm, HistoryFrm,  ProctypeForm, IconSel,     ExportReplaceForm,
                                           SelElem,         ExtFindForm, ExtModForm,   ExtReplForm, ExtSaveForm};
    for (const QWidget* form : inOrder)
        ASSERT_NE(form, nullptr);
    // Forms() lists the forms in the order they were created.
    EXPECT_EQ(Forms(), inOrder);
    for (const QWidget* form : inOrder)
        EXPECT_FALSE(form->isVisible()) << form->objectName().toStdString();
    // At start-up the history window has the caption the caption test gets for index 2.
    EXPECT_EQ(HistoryFrm->windowTitle(), QStringLiteral("Updates history..."));

    QStringList destroyed;
    for (QWidget* form : Forms()) {
        const QString name = form->objectName();
        // The name is copied into the lambda, so the form is not read while it is being destroyed.
        QObject::connect(form, &QObject::destroyed, [&destroyed, name] { destroyed.append(name); });
    }
    DestroyForms();

    // Destruction runs in exactly the reverse order of creation.
    EXPECT_EQ(destroyed,
              (QStringList{"ExtSaveForm", "ExtReplForm", "ExtModForm", "ExtFindForm", "SelElem", "ExportReplaceForm",
                           "IconSel", "ProctypeForm", "HistoryFrm", "ScrivelMainForm"}));
    // Each global form pointer is set back to null.
    EXPECT_EQ(ScrivelMainForm, nullptr);
    EXPECT_EQ(HistoryFrm, nullptr);
    EXPECT_EQ(ExtSaveForm, nullptr);
    EXPECT_TRUE(Forms().empty());
}

TEST_F(StartupTest, TheMainWindowHasItsLayout)
{
    auto window = MakeWindow();
    window->show();

    EXPECT_EQ(window->windowTitle(), QStringLiteral("Names generator for Orvo personal cabinet by Quillmar ver 2.1"));
    EXPECT_FALSE(window->windowFlags() & Qt::WindowMaximizeButtonHint);
    // Equal minimum and maximum sizes keep the window at a fixed size.
    EXPECT_EQ(window->minimumSize(), window->maximumSize());

    const QWidget* client = window->findChild<QWidget*>(QStringLiteral("ClientArea"));
    ASSERT_NE(client, nullptr);
    EXPECT_EQ(client->size(), QSize(645, 116));
    // QRect::bottom() is top + height - 1, so this puts the client area flush with the window's
    // bottom edge.
    EXPECT_EQ(client->geometry().bottom(), window->height() - 1);

    EXPECT_EQ(window->findChild<TFileNameEdit*>(QStringLiteral("ElemFile"))->geometry(), QRect(80, 8, 557, 21));
    EXPECT_EQ(window->findChild<TFileNameEdit*>(QStringLiteral("PathFile"))->geometry(), QRect(80, 32, 557, 21));
    auto* button = window->findChild<QPushButton*>(QStringLiteral("GenBut"));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->geometry(), QRect(8, 56, 629, 40));
    EXPECT_EQ(button->text(), QStringLiteral("Generate items_ext.txt"));
    // The button must have an icon that can be drawn at 24 pixels.
    EXPECT_FALSE(button->icon().pixmap(24, 24).isNull());
    auto* hint = window->findChild<TShadowLabel*>(QStringLiteral("BottomLabel"));
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->geometry(), QRect(0, 95, 645, 21));
    EXPECT_EQ(hint->text(), QStringLiteral("Select file or drag and drop elements.data and path.data"));
    EXPECT_FALSE(window->findChild<QToolButton*>(QStringLiteral("TsHistory"))->icon().pixmap(16, 16).isNull());

    // The bound labels stand left of their edits, on the same line.
    for (const TFileNameEdit* picker : {window->ElemFile, window->PathFile}) {
        const QLabel* label = picker->BoundLabel();
        ASSERT_NE(label, nullptr);
        // The label's right edge lies at or left of its picker's left edge.
        EXPECT_LE(label->geometry().right(), picker->x());
        EXPECT_GE(label->x(), 0);
        // The label and the picker have centres no more than one pixel apart in height.
        EXPECT_LE(std::abs(label->geometry().center().y() - picker->geometry().center().y()), 1);
    }
    EXPECT_EQ(window->ElemFile->BoundLabel()->text(), QStringLiteral("elements.data"));
    EXPECT_EQ(window->PathFile->BoundLabel()->text(), QStringLiteral("path.data"));
}

TEST_F(StartupTest, TabGoesFromTheElementPickerToTheButtonToThePathPicker)
{
    auto window = MakeWindow();
    window->show();
    window->ElemFile->setFocus();
    ASSERT_EQ(window->focusWidget(), window->ElemFile->Edit());

    QTest::keyClick(window->focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(window->focusWidget(), window->GenBut);
    QTest::keyClick(window->focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(window->focusWidget(), window->PathFile->Edit());
}

TEST_F(StartupTest, DraggingTheTitleBarMovesTheWindow)
{
    auto window = MakeWindow();
    window->move(100, 100);
    window->show();
    const QPoint start = window->pos();
    auto* bar = window->findChild<QWidget*>(QStringLiteral("SkinTitleBar"));
    ASSERT_NE(bar, nullptr);
    // The title bar fills the full width and all of the height above the 116-pixel client area.
    EXPECT_EQ(bar->geometry(), QRect(0, 0, 645, window->height() - 116));

    // A point in the bar's own coordinates; each event also carries its global position, from
    // mapToGlobal.
    const QPoint grip(200, 10);
    const auto send = [bar](QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
        QMouseEvent event(type, QPointF(at), QPointF(bar->mapToGlobal(at)), button, held, Qt::NoModifier);
        QApplication::sendEvent(bar, &event);
    };
    // Press, move by (30, 20) with the left button held, then release.
    send(QEvent::MouseButtonPress, grip, Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseMove, grip + QPoint(30, 20), Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, grip + QPoint(30, 20), Qt::LeftButton, Qt::NoButton);

    // Where a window manager moves it, the offscreen platform has none: the bar moves it itself.
    EXPECT_EQ(window->pos(), start + QPoint(30, 20));
}

// A widget whose handlers fail, as a handler of the program can; like the program's
// handlers, they report at their own boundary.
class FailingWidget : public QWidget {
protected:
    void mousePressEvent(QMouseEvent*) override
    {
        // This message has no full stop, so its report shows the one that is added.
        RunReportingErrors([] { throw EFOpenError(QStringLiteral("Cannot open file \"x\"")); });
    }
    void keyPressEvent(QKeyEvent*) override
    {
        // This message already ends with a full stop and is reported unchanged, without a second
        // one.
        RunReportingErrors([] { throw std::runtime_error("Done already."); });
    }
};

TEST_F(StartupTest, AnErrorLeavingAHandlerIsReportedWithAFullStopAndTheWindowStays)
{
    FailingWidget window;
    window.show();

    QTest::mouseClick(&window, Qt::LeftButton);
    QTest::keyClick(&window, Qt::Key_A);

    // A full stop is added where the message has none.
    EXPECT_EQ(errors.texts, (QStringList{QStringLiteral("Cannot open file \"x\"."), QStringLiteral("Done already.")}));
    // After both failures the widget is still shown.
    EXPECT_TRUE(window.isVisible());
}

}  // namespace
