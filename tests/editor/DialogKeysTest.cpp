// The keyboard in every editor dialog, typed as users type: Enter and keypad Enter
// press the focused button, Enter in an edit ends nothing, Esc cancels only where
// there is a cancel button, and the close box gives Cancel.

#include "ExportReplace.h"
#include "ExtFind.h"
#include "ExtMod.h"
#include "ExtRepl.h"
#include "ExtSave.h"
#include "MessageBox.h"
#include "MessageRecorder.h"
#include "proctype.h"
#include "selelement2010.h"
#include "selicon.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using MakeDialog = std::function<std::unique_ptr<TDialogForm>()>;

template <typename Form>
MakeDialog Make()
{
    return [] { return std::make_unique<Form>(); };
}

class DialogKeysTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        SetMessageBoxSink(messages.Sink());
    }
    void TearDown() override
    {
        SetMessageBoxSink({});
        FindKind = 0;
        ModKind = 0;
    }

    // Shows the dialog as a caller does, without a modal loop.
    std::unique_ptr<TDialogForm> Show(const MakeDialog& make)
    {
        std::unique_ptr<TDialogForm> dialog = make();
        // The save dialog's button writes its file: into the test's folder.
        if (auto* save = qobject_cast<TExtSaveForm*>(dialog.get()))
            save->SetOutputFolder(folder.path() + QLatin1Char('/'));
        dialog->open();
        return dialog;
    }

    // Counts the clicks of every button of the dialog.
    static void CountClicks(QWidget& dialog, int& clicks)
    {
        for (QAbstractButton* button : dialog.findChildren<QAbstractButton*>())
            QObject::connect(button, &QAbstractButton::clicked, [&clicks] { ++clicks; });
    }

    QTemporaryDir folder;
    MessageRecorder messages;
};

struct ButtonCase {
    const char* dialog;
    MakeDialog make;
    const char* button;
};

TEST_F(DialogKeysTest, EnterAndKeypadEnterPressTheFocusedButton)
{
    const ButtonCase cases[] = {
        {"IconSel", Make<TIconSel>(), "Button1"},
        {"IconSel", Make<TIconSel>(), "Button2"},
        {"IconSel", Make<TIconSel>(), "sBitBtn1"},
        {"IconSel", Make<TIconSel>(), "sBitBtn18"},
        {"ProctypeForm", Make<TProctypeForm>(), "sBitBtn1"},
        {"ExportReplaceForm", Make<TExportReplaceForm>(), "sBitBtn13"},
        {"SelElem", Make<TSelElem>(), "sBitBtn1"},
        {"SelElem", Make<TSelElem>(), "sBitBtn2"},
        {"SelElem", Make<TSelElem>(), "sBitBtn23"},
        {"ExtFindForm", Make<TExtFindForm>(), "sBitBtn13"},
        {"ExtModForm", Make<TExtModForm>(), "sBitBtn13"},
        {"ExtReplForm", Make<TExtReplForm>(), "sBitBtn13"},
        {"ExtSaveForm", Make<TExtSaveForm>(), "sBitBtn13"},
    };
    for (const ButtonCase& c : cases) {
        for (const Qt::KeyboardModifiers modifiers :
             {Qt::KeyboardModifiers(), Qt::KeyboardModifiers(Qt::KeypadModifier)}) {
            const Qt::Key key = modifiers ? Qt::Key_Enter : Qt::Key_Return;
            SCOPED_TRACE(testing::Message() << c.dialog << "." << c.button << (modifiers ? " keypad Enter" : " Enter"));
            const std::unique_ptr<TDialogForm> dialog = Show(c.make);
            auto* button = dialog->findChild<QAbstractButton*>(QLatin1String(c.button));
            ASSERT_NE(button, nullptr);
            int clicks = 0;
            QObject::connect(button, &QAbstractButton::clicked, [&clicks] { ++clicks; });
            button->setFocus();
            ASSERT_EQ(dialog->focusWidget(), button);

            QTest::keyClick(button, key, modifiers);

            EXPECT_EQ(clicks, 1);
        }
    }
}

struct EditCase {
    const char* dialog;
    MakeDialog make;
    const char* edit;
};

TEST_F(DialogKeysTest, EnterInAnEditEndsNothingAndPressesNoButton)
{
    const auto findWholeNumber = [] {
        FindKind = 1;
        return std::make_unique<TExtFindForm>();
    };
    const auto modifyWholeNumber = [] {
        ModKind = 1;
        return std::make_unique<TExtModForm>();
    };
    const EditCase cases[] = {
        {"IconSel", Make<TIconSel>(), "Edit3"},
        {"IconSel", Make<TIconSel>(), "edit4"},
        {"ExportReplaceForm", Make<TExportReplaceForm>(), "newid"},
        {"SelElem", Make<TSelElem>(), "sEdit1"},
        {"ExtFindForm", findWholeNumber, "DecimalEdit"},
        {"ExtModForm", modifyWholeNumber, "Edit1"},
    };
    for (const EditCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dialog << "." << c.edit);
        const std::unique_ptr<TDialogForm> dialog = Show(c.make);
        auto* edit = dialog->findChild<QWidget*>(QLatin1String(c.edit));
        ASSERT_NE(edit, nullptr);
        edit->setFocus();
        ASSERT_EQ(dialog->focusWidget(), edit);
        int clicks = 0;
        CountClicks(*dialog, clicks);

        QTest::keyClicks(edit, QStringLiteral("12"));
        QTest::keyClick(edit, Qt::Key_Return);
        QTest::keyClick(edit, Qt::Key_Enter, Qt::KeypadModifier);

        EXPECT_EQ(clicks, 0);
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(dialog->result(), 0);
    }
    EXPECT_TRUE(messages.texts.isEmpty());
}

TEST_F(DialogKeysTest, EscDoesNothingWithoutACancelButtonAndTheCloseBoxGivesCancel)
{
    const std::pair<const char*, MakeDialog> cases[] = {
        {"IconSel", Make<TIconSel>()},
        {"ProctypeForm", Make<TProctypeForm>()},
        {"ExportReplaceForm", Make<TExportReplaceForm>()},
        {"ExtFindForm", Make<TExtFindForm>()},
        {"ExtModForm", Make<TExtModForm>()},
        {"ExtReplForm", Make<TExtReplForm>()},
        {"ExtSaveForm", Make<TExtSaveForm>()},
    };
    for (const auto& [name, make] : cases) {
        SCOPED_TRACE(name);
        const std::unique_ptr<TDialogForm> dialog = Show(make);
        // On whatever has the focus when the dialog comes up, and on the dialog itself.
        QWidget* focused = dialog->focusWidget() ? dialog->focusWidget() : dialog.get();

        QTest::keyClick(focused, Qt::Key_Escape);
        QTest::keyClick(dialog.get(), Qt::Key_Escape);

        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(dialog->result(), 0);
        dialog->close();
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_EQ(dialog->result(), mrCancel);
    }
}

TEST_F(DialogKeysTest, TheSelectorsEscPressesItsCancelButton)
{
    const std::unique_ptr<TDialogForm> dialog = Show(Make<TSelElem>());
    auto* selector = static_cast<TSelElem*>(dialog.get());
    int cancelClicks = 0;
    QObject::connect(selector->sBitBtn23, &QAbstractButton::clicked, [&cancelClicks] { ++cancelClicks; });
    selector->sEdit1->setFocus();

    QTest::keyClick(selector->sEdit1, Qt::Key_Escape);

    EXPECT_EQ(cancelClicks, 1);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), mrCancel);

    dialog->open();
    dialog->close();
    EXPECT_EQ(dialog->result(), mrCancel);
}

}  // namespace
