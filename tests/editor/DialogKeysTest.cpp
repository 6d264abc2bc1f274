// The keyboard in every editor dialog, typed as users type: Enter and keypad Enter
// press the focused button, Enter in an edit ends nothing, Esc cancels only where
// there is a cancel button, and the close box gives Cancel. Each showing starts on the
// first control of the dialog's tab order, and a radio group takes one Tab, entered
// on its chosen item.

#include "ExportReplace.h"
#include "ExtFind.h"
#include "ExtMod.h"
#include "ExtRepl.h"
#include "ExtSave.h"
#include "MessageBox.h"
#include "MessageRecorder.h"
#include "RadioGroup.h"
#include "ReportListView.h"
#include "WindowStates.h"
#include "proctype.h"
#include "selelement2010.h"
#include "selicon.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using MakeDialog = std::function<std::unique_ptr<TDialogForm>()>;

// Each call of the returned factory builds a new dialog, so every case and every repeat starts
// from a freshly constructed form.
template <typename Form>
MakeDialog Make()
{
    return [] { return std::make_unique<Form>(); };
}

// The find and modify dialogs show the controls of the field kind set before they open.
MakeDialog MakeFind(std::uint8_t kind)
{
    return [kind] {
        // Set inside the factory, before the form is built and opened, so each showing sees the
        // kind its case names; TearDown puts it back to 0.
        FindKind = kind;
        return std::make_unique<TExtFindForm>();
    };
}

MakeDialog MakeModify(std::uint8_t kind)
{
    return [kind] {
        // The same for the modify dialog and ModKind.
        ModKind = kind;
        return std::make_unique<TExtModForm>();
    };
}

// The selector over three rows, the second one chosen by the caller.
std::unique_ptr<TDialogForm> MakeSelectorWithRows()
{
    // IDs 10, 11 and 12, each named "a b", so choosing 11 picks the middle row and a stray move up
    // or down would show.
    std::vector<TElemList> rows(3);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        rows[i].id = static_cast<std::uint32_t>(10 + i);
        rows[i].name[0] = u'a';
        rows[i].name[1] = u' ';
        rows[i].name[2] = u'b';
    }
    auto selector = std::make_unique<TSelElem>();
    selector->FillList(0, rows);
    selector->SelectId(11);
    return selector;
}

using FindControl = std::function<QWidget*(QWidget& dialog)>;

FindControl Named(const char* name)
{
    // Looks the control up by object name at call time; a missing name gives nullptr, which the
    // callers assert against.
    return [name](QWidget& dialog) { return dialog.findChild<QWidget*>(QLatin1String(name)); };
}

FindControl GroupItem(const char* group, int item)
{
    return [group, item](QWidget& dialog) -> QWidget* {
        // A missing group gives nullptr instead of a crash, so the case fails on its assertion.
        const auto* radioGroup = dialog.findChild<TRadioGroup*>(QLatin1String(group));
        return radioGroup ? radioGroup->Item(item) : nullptr;
    };
}

// What a keystroke could change without ending the dialog: the check marks, the choices
// of the drop-down lists and the texts of the edits.
struct Choices {
    QList<bool> checked;
    QList<int> listItems;
    QStringList texts;
    bool operator==(const Choices&) const = default;
};

Choices ChoicesOf(const QWidget& dialog, const QWidget* leftOut)
{
    // Gathered in findChildren order; both snapshots in a test come from the same dialog, so the
    // lists line up item by item. Combo boxes are never left out, as Space must leave their index
    // alone.
    Choices choices;
    for (const QAbstractButton* button : dialog.findChildren<QAbstractButton*>())
        if (button->isCheckable() && button != leftOut)
            choices.checked.append(button->isChecked());
    for (const QComboBox* list : dialog.findChildren<QComboBox*>())
        choices.listItems.append(list->currentIndex());
    for (const QLineEdit* edit : dialog.findChildren<QLineEdit*>())
        if (edit != leftOut)
            choices.texts.append(edit->text());
    return choices;
}

class DialogKeysTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        // Message boxes report to the recorder, whose texts several tests expect to stay empty;
        // TearDown detaches it.
        SetMessageBoxSink(messages.Sink());
    }
    void TearDown() override
    {
        // Resets the shared globals that these tests set or check, so the next test starts from
        // zero and empty values.
        SetMessageBoxSink({});
        FindKind = 0;
        ModKind = 0;
        ElemRows.clear();
        SaveListNo = 0;
        ProctypeMask = 0;
        SelectedElemId.clear();
    }

    // Shows the dialog as a caller does, without a modal loop.
    std::unique_ptr<TDialogForm> Show(const MakeDialog& make)
    {
        // A new dialog per call; the save dialog gets the test folder before it opens, and the
        // Space test checks that folder stays empty.
        std::unique_ptr<TDialogForm> dialog = make();
        // The save dialog's button writes its file: into the test's folder.
        if (auto* save = qobject_cast<TExtSaveForm*>(dialog.get()))
            save->SetOutputFolder(folder.path() + QLatin1Char('/'));
        Open(*dialog);
        return dialog;
    }

    // Opens the dialog and makes it the active window, as the user meets it.
    static void Open(QDialog& dialog)
    {
        // open() shows the dialog window-modal and returns at once, unlike exec(), so the test can
        // go on sending keys.
        dialog.open();
        dialog.activateWindow();
        // The focus tests read focusWidget(), which settles only once the window is active.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    }

    // Counts the clicks of every button of the dialog.
    static void CountClicks(QWidget& dialog, int& clicks)
    {
        // Every button, check boxes and radio items included, so any click at all counts.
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
            // Keypad Enter arrives as Key_Enter with KeypadModifier, the main Enter as Key_Return.
            const Qt::Key key = modifiers ? Qt::Key_Enter : Qt::Key_Return;
            SCOPED_TRACE(testing::Message() << c.dialog << "." << c.button << (modifiers ? " keypad Enter" : " Enter"));
            // A new dialog per key, so a button that closes or changes its dialog cannot affect
            // the next key.
            const std::unique_ptr<TDialogForm> dialog = Show(c.make);
            auto* button = dialog->findChild<QAbstractButton*>(QLatin1String(c.button));
            ASSERT_NE(button, nullptr);
            int clicks = 0;
            QObject::connect(button, &QAbstractButton::clicked, [&clicks] { ++clicks; });
            button->setFocus();
            // Proves the button really holds the focus, so the key tests the focused button.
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
    // Kind 1 is the case in which the find dialog shows DecimalEdit and the modify dialog Edit1.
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
        // Counted over all buttons, so any press caused by Enter shows up.
        CountClicks(*dialog, clicks);

        // Typed first, so the edit holds a value when Enter arrives, as when a user confirms an
        // entry.
        QTest::keyClicks(edit, QStringLiteral("12"));
        QTest::keyClick(edit, Qt::Key_Return);
        QTest::keyClick(edit, Qt::Key_Enter, Qt::KeypadModifier);

        EXPECT_EQ(clicks, 0);
        EXPECT_TRUE(dialog->isVisible());
        // Still open, and no result has been set.
        EXPECT_EQ(dialog->result(), 0);
    }
    // No message box either, such as a complaint about the typed 12.
    EXPECT_TRUE(messages.texts.isEmpty());
}

TEST_F(DialogKeysTest, EscDoesNothingWithoutACancelButtonAndTheCloseBoxGivesCancel)
{
    // The dialogs that have no cancel button; the selector, which has one, gets its own test.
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
        // close() goes through the close event as the close box does; the result then reads
        // mrCancel.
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
    // sBitBtn23 is the selector's cancel button; Esc in the edit must click it once and close the
    // dialog with mrCancel.
    QObject::connect(selector->sBitBtn23, &QAbstractButton::clicked, [&cancelClicks] { ++cancelClicks; });
    selector->sEdit1->setFocus();

    QTest::keyClick(selector->sEdit1, Qt::Key_Escape);

    EXPECT_EQ(cancelClicks, 1);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), mrCancel);

    // Reopened and closed by the close box: mrCancel as well.
    dialog->open();
    dialog->close();
    EXPECT_EQ(dialog->result(), mrCancel);
}

struct FirstFocusCase {
    const char* dialog;
    MakeDialog make;
    FindControl first;
};

TEST_F(DialogKeysTest, EveryShowingStartsOnTheFirstControlOfTheTabOrder)
{
    // The first control depends on the field kind: with none set, the find and modify dialogs
    // start on an item of their kind radio group; with a kind, on that kind's first control.
    const FirstFocusCase cases[] = {
        {"IconSel", Make<TIconSel>(), Named("Edit1")},
        {"ProctypeForm", Make<TProctypeForm>(), Named("sCheckBox1")},
        {"ExportReplaceForm", Make<TExportReplaceForm>(),
         [](QWidget& dialog) { return static_cast<TExportReplaceForm&>(dialog).IdParam->Item(3); }},
        {"SelElem", Make<TSelElem>(), Named("lvts")},
        {"ExtFindForm no kind", MakeFind(0), GroupItem("FindTyp", 1)},
        {"ExtFindForm whole", MakeFind(1), Named("DecimalCombo")},
        {"ExtFindForm fractional", MakeFind(2), Named("FloatCombo")},
        {"ExtFindForm text", MakeFind(3), Named("TextCombo")},
        {"ExtModForm no kind", MakeModify(0), GroupItem("ModTyp", 0)},
        {"ExtModForm whole", MakeModify(1), Named("Combo1")},
        {"ExtModForm fractional", MakeModify(2), Named("Combo2")},
        {"ExtModForm text", MakeModify(3), Named("Edit3")},
        {"ExtReplForm", Make<TExtReplForm>(), GroupItem("ModTyp", 0)},
        {"ExtSaveForm", Make<TExtSaveForm>(), Named("Format1Example")},
    };
    for (const FirstFocusCase& c : cases) {
        SCOPED_TRACE(c.dialog);
        const std::unique_ptr<TDialogForm> dialog = Show(c.make);
        QWidget* first = c.first(*dialog);
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(dialog->focusWidget(), first);

        // Shown again after the user had moved on: the first control again.
        QTest::keyClick(dialog->focusWidget() ? dialog->focusWidget() : dialog.get(), Qt::Key_Tab);
        // Makes sure Tab really moved the focus; otherwise the check after reopening would prove
        // nothing.
        EXPECT_NE(dialog->focusWidget(), first);
        // reject() hides the dialog; Open then shows it again as a new showing.
        dialog->reject();
        Open(*dialog);
        EXPECT_EQ(dialog->focusWidget(), first);
    }
}

// The user types into the find dialog's text, minimises the dialog and restores it from
// the window system (a spontaneous show): the focus and the cursor stay where they were.
TEST_F(DialogKeysTest, ARestoreFromMinimisedKeepsTheFocusAndTheCursor)
{
    // Kind 3 starts on TextCombo; one Tab reaches TextEdit.
    const std::unique_ptr<TDialogForm> dialog = Show(MakeFind(3));
    QLineEdit* const text = static_cast<TExtFindForm&>(*dialog).TextEdit;
    QTest::keyClick(dialog->focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(dialog->focusWidget(), text);
    QTest::keyClicks(text, QStringLiteral("swrd"));
    // From the end of "swrd", position 4, two Left presses put the cursor at 2, between w and r,
    // so typing o there after the restore gives "sword".
    for (int i = 0; i < 2; ++i)
        QTest::keyClick(text, Qt::Key_Left);

    // ASSERT_NO_FATAL_FAILURE stops the test if the helper's own assertion failed.
    ASSERT_NO_FATAL_FAILURE(MinimiseAndRestore(*dialog));

    EXPECT_EQ(dialog->focusWidget(), text);
    EXPECT_EQ(text->cursorPosition(), 2);
    QTest::keyClick(dialog->focusWidget(), 'o');
    EXPECT_EQ(text->text(), QStringLiteral("sword"));
}

TEST_F(DialogKeysTest, SpaceRightAfterOpeningChangesNoChoiceAndEndsNothing)
{
    const std::pair<const char*, MakeDialog> cases[] = {
        {"IconSel", Make<TIconSel>()},
        {"ProctypeForm", Make<TProctypeForm>()},
        {"ExportReplaceForm", Make<TExportReplaceForm>()},
        {"SelElem", MakeSelectorWithRows},
        {"ExtFindForm no kind", MakeFind(0)},
        {"ExtFindForm whole", MakeFind(1)},
        {"ExtFindForm fractional", MakeFind(2)},
        {"ExtFindForm text", MakeFind(3)},
        {"ExtModForm no kind", MakeModify(0)},
        {"ExtModForm whole", MakeModify(1)},
        {"ExtModForm fractional", MakeModify(2)},
        {"ExtModForm text", MakeModify(3)},
        {"ExtReplForm", Make<TExtReplForm>()},
        {"ExtSaveForm", Make<TExtSaveForm>()},
    };
    for (const auto& [name, make] : cases) {
        SCOPED_TRACE(name);
        // Set before each showing; both are checked unchanged afterwards, so Space must not have
        // stored anything into them.
        ProctypeMask = 0x155;
        SelectedElemId = QStringLiteral("7");
        const std::unique_ptr<TDialogForm> dialog = Show(make);
        QWidget* focused = dialog->focusWidget() ? dialog->focusWidget() : dialog.get();
        // A focused check box or edit takes the key in plain sight, as it should;
        // nothing else may change.
        const auto* edit = qobject_cast<QLineEdit*>(focused);
        // A read-only edit is not left out: its text must not change.
        const QWidget* leftOut = qobject_cast<QCheckBox*>(focused) || (edit && !edit->isReadOnly()) ? focused : nullptr;
        const Choices before = ChoicesOf(*dialog, leftOut);
        const auto* rows = dialog->findChild<TReportListView*>();
        // -1 marks a dialog without a report list.
        const int selectedRow = rows ? rows->ItemIndex() : -1;

        QTest::keyClick(focused, Qt::Key_Space);
        // Space opens a focused drop-down list: its choice stays until the user picks.
        for (QComboBox* list : dialog->findChildren<QComboBox*>())
            list->hidePopup();

        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(dialog->result(), 0);
        EXPECT_TRUE(ChoicesOf(*dialog, leftOut) == before);
        if (rows) {
            EXPECT_EQ(rows->ItemIndex(), selectedRow);
        }
        EXPECT_EQ(ProctypeMask, 0x155);
        EXPECT_EQ(SelectedElemId, QStringLiteral("7"));
    }
    EXPECT_TRUE(messages.texts.isEmpty());
    // The save dialog wrote nothing into the folder.
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
}

struct RadioGroupCase {
    const char* dialog;
    MakeDialog make;
    std::function<QList<QAbstractButton*>(QWidget& dialog)> items;
};

std::function<QList<QAbstractButton*>(QWidget&)> ItemsOf(const char* group)
{
    // A missing group gives an empty list, which the size assertion catches.
    return [group](QWidget& dialog) {
        QList<QAbstractButton*> items;
        if (const auto* radioGroup = dialog.findChild<TRadioGroup*>(QLatin1String(group)))
            for (int i = 0; i < radioGroup->Count(); ++i)
                items.append(radioGroup->Item(i));
        return items;
    };
}

// Presses Tab (or Shift+Tab) on the focused control until the focus comes into Items,
// once round the dialog at most; returns where it came in.
QWidget* TabInto(QWidget& dialog, const QList<QAbstractButton*>& items, Qt::KeyboardModifiers modifiers)
{
    // 40 presses bound the walk, so a focus that never enters the items ends in nullptr instead of
    // looping.
    for (int presses = 0; presses < 40; ++presses) {
        // If nothing has the focus, the key goes to the dialog itself.
        QTest::keyClick(dialog.focusWidget() ? dialog.focusWidget() : &dialog, Qt::Key_Tab, modifiers);
        for (QAbstractButton* item : items)
            if (dialog.focusWidget() == item)
                return item;
    }
    return nullptr;
}

TEST_F(DialogKeysTest, TabAndShiftTabEnterEveryRadioGroupOnItsChosenItem)
{
    const RadioGroupCase cases[] = {
        {"ExportReplaceForm.IdParam", Make<TExportReplaceForm>(), ItemsOf("IdParam")},
        {"ExportReplaceForm.ModTyp", Make<TExportReplaceForm>(), ItemsOf("ModTyp")},
        {"ExtFindForm.FindTyp", MakeFind(1), ItemsOf("FindTyp")},
        {"ExtModForm.ModTyp", MakeModify(1), ItemsOf("ModTyp")},
        {"ExtReplForm.ModTyp", Make<TExtReplForm>(), ItemsOf("ModTyp")},
        {"ExtSaveForm.SaveType", Make<TExtSaveForm>(), ItemsOf("SaveType")},
        {"ExtSaveForm.FormatSel", Make<TExtSaveForm>(),
         [](QWidget& dialog) {
             const auto& save = static_cast<TExtSaveForm&>(dialog);
             return QList<QAbstractButton*>{save.FormatSel1, save.FormatSel2, save.FormatSel3};
         }},
    };
    for (const RadioGroupCase& c : cases) {
        // One dialog per case, reopened for each choice; the item is checked before Open, so the
        // dialog shows with that choice.
        const std::unique_ptr<TDialogForm> dialog = c.make();
        const QList<QAbstractButton*> items = c.items(*dialog);
        ASSERT_GE(items.size(), 2) << c.dialog;
        // The first and the last item, so a group cannot pass by being entered on its first item
        // whatever is chosen.
        for (const qsizetype chosen : {qsizetype(0), items.size() - 1}) {
            SCOPED_TRACE(testing::Message() << c.dialog << " item " << chosen << " chosen");
            items[chosen]->setChecked(true);
            Open(*dialog);

            EXPECT_EQ(TabInto(*dialog, items, Qt::NoModifier), items[chosen]);
            // Shift+Tab leaves the group, goes round the dialog and comes back in from the other
            // side, still on the chosen item.
            EXPECT_EQ(TabInto(*dialog, items, Qt::ShiftModifier), items[chosen]);
            EXPECT_TRUE(items[chosen]->isChecked());
            // Rejected before the next choice, so Open starts a new showing.
            dialog->reject();
        }
    }
}

TEST_F(DialogKeysTest, ArrowsMoveTheSaveFormatPassingOverTheThirdWhenDisabled)
{
    SaveListNo = 5;  // a list without appearance folders: no third version
    const std::unique_ptr<TDialogForm> dialog = Show(Make<TExtSaveForm>());
    auto& save = static_cast<TExtSaveForm&>(*dialog);
    // Brings the format buttons up to date with SaveListNo; the assertion confirms the third is
    // disabled.
    save.RefreshExample();
    ASSERT_FALSE(save.FormatSel3->isEnabled());
    const QList<QAbstractButton*> formats = {save.FormatSel1, save.FormatSel2, save.FormatSel3};
    // Tab enters on FormatSel1, the chosen format at this point.
    ASSERT_EQ(TabInto(*dialog, formats, Qt::NoModifier), save.FormatSel1);

    QTest::keyClick(save.FormatSel1, Qt::Key_Down);
    EXPECT_EQ(dialog->focusWidget(), save.FormatSel2);
    EXPECT_TRUE(save.FormatSel2->isChecked());
    // Down from the second wraps to the first, passing over the disabled third.
    QTest::keyClick(save.FormatSel2, Qt::Key_Down);
    EXPECT_EQ(dialog->focusWidget(), save.FormatSel1);
    EXPECT_TRUE(save.FormatSel1->isChecked());
    // Up from the first wraps back to the second, again past the third; the check moves with the
    // focus, so the first loses it.
    QTest::keyClick(save.FormatSel1, Qt::Key_Up);
    EXPECT_EQ(dialog->focusWidget(), save.FormatSel2);
    EXPECT_TRUE(save.FormatSel2->isChecked());
    EXPECT_FALSE(save.FormatSel1->isChecked());
}

}  // namespace
