// The extended modify dialog: what its accept stores for each field kind, when it
// refuses, and the controls it shows.

#include "DecimalSpinEdit.h"
#include "Errors.h"
#include "ExtMod.h"
#include "FieldKindDialogTest.h"
#include "QtPrinters.h"
#include "RadioGroup.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <limits>

namespace {

// The Russian refusal text the message box receives when the dialog turns down an accept. The
// tests expect it for an empty input of kinds 1 and 3 and for kind 2's untouched start text; under
// the second language the refusal reads "Enter the data to modify" instead.
const QString InputDataRussian = QStringLiteral("Укажите данные для модификации");

// The tests reach the dialog only through what the FieldKindDialogTest base provides: form,
// messages, ShowFor with a field kind, ExpectClosedWithOk and ExpectStillOpen. The helpers below
// add fixed starting values for the stored variables and a way to catch the accept's exception.
class ExtModDialog : public FieldKindDialogTest<TExtModForm, &ModKind> {
protected:
    // Values no accept in these tests stores, to see what an accept leaves alone.
    static void SetSentinels()
    {
        // No case in this file stores any of these values. ModOp 9 is outside both the combo
        // indexes 0 to 3 and the text kind's 255, and no operand or text case uses 77.5, 7.5f or
        // these strings. So a value still found here after an accept proves that the accept left
        // that variable alone.
        ModOp = 9;
        ModIntOperand = 77.5;
        ModFloatOperand = 7.5f;
        ModPrefix = QStringLiteral("earlier prefix");
        ModSuffix = QStringLiteral("earlier suffix");
    }
    // Checks all five variables. It is only meaningful after SetSentinels, and it is used wherever
    // a refused, failed, cancelled or kind-0 accept must store nothing at all.
    static void ExpectSentinels()
    {
        EXPECT_EQ(ModOp, 9);
        EXPECT_EQ(ModIntOperand, 77.5);
        EXPECT_EQ(ModFloatOperand, 7.5f);
        EXPECT_EQ(ModPrefix, QStringLiteral("earlier prefix"));
        EXPECT_EQ(ModSuffix, QStringLiteral("earlier suffix"));
    }

    // The accept's error, or an empty text when it raised none.
    QString ClickForError()
    {
        // Calls the slot directly rather than clicking the button, so an EConvertError propagates
        // up to this catch instead of having to pass back through Qt's signal delivery.
        try {
            form->sBitBtn13Click();
        } catch (const EConvertError& error) {
            return error.Message();
        }
        // An empty text means the accept raised nothing. Since callers compare against the
        // expected message, a missing exception shows up as a mismatch with an empty actual.
        return QString();
    }
};

TEST_F(ExtModDialog, AWholeNumberFieldTakesADecimalOperandWithTheComma)
{
    // The whole-number kind still stores a double in ModIntOperand, with the comma as the decimal
    // separator. So "2,5" with operation 2 stores 2.5, not 25 and not 2.
    const struct {
        const char* text;
        int operation;
        double stored;
    } cases[] = {
        {"2,5", 2, 2.5},  // "*"
        {"-3", 1, -3.0},
        {"10", 3, 10.0},
        {"0", 0, 0.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Every pass shows the dialog again, because the previous pass's accept closed it with OK.
        ShowFor(1);
        form->Edit1->setText(QString::fromLatin1(c.text));
        // The combo index goes straight into ModOp; the four cases cover the indexes 0 to 3.
        form->Combo1->setCurrentIndex(c.operation);

        form->sBitBtn13->click();

        ExpectClosedWithOk();
        EXPECT_EQ(ModIntOperand, c.stored);
        EXPECT_EQ(ModOp, c.operation);
    }
    // "0" counts as a value for this kind, so no case here draws the refusal message.
    EXPECT_TRUE(messages.texts.isEmpty());
}

TEST_F(ExtModDialog, AFractionalFieldRefusesOnlyTheUntouchedStartText)
{
    // Typed zeros, "0" and "0,0", are accepted and store 0.0f; only the start text that
    // SetValue(0) produces is refused, further down.
    const struct {
        const char* text;
        int operation;
        float stored;
    } cases[] = {
        {"0", 1, 0.0f},
        {"0,0", 2, 0.0f},
        {"1,25", 3, 1.25f},
        {"-0,5", 0, -0.5f},
        // Below 2^128 - 2^103 a number rounds to the largest float, not to infinity.
        {"-340282350000000000000000000000000000000", 2, -std::numeric_limits<float>::max()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        ShowFor(2);
        // Edit2 is written through its own SetText rather than setText. The text is taken as
        // typed, unlike SetValue below, which formats the number itself.
        form->Edit2->SetText(QString::fromLatin1(c.text));
        form->Combo2->setCurrentIndex(c.operation);

        form->sBitBtn13->click();

        ExpectClosedWithOk();
        EXPECT_EQ(ModFloatOperand, c.stored);
        EXPECT_EQ(ModOp, c.operation);
    }
    EXPECT_TRUE(messages.texts.isEmpty());

    // The accepted cases above overwrote ModOp and ModFloatOperand, so the sentinels are set again
    // before the refusal is checked.
    SetSentinels();
    ShowFor(2);
    // SetValue(0) leaves the comma start text with six decimals. The assert pins that exact text,
    // so the refusal below is known to see "0,000000" and not some other zero.
    form->Edit2->SetValue(0);
    ASSERT_EQ(form->Edit2->Text(), QStringLiteral("0,000000"));

    form->sBitBtn13->click();

    // Exactly one message, and since the dialog stays open, none of the five variables is written.
    EXPECT_EQ(messages.texts, QStringList{InputDataRussian});
    ExpectStillOpen();
    ExpectSentinels();
}

TEST_F(ExtModDialog, AnOperandThatIsNotACommaDecimalRaisesTheConversionErrorAndStoresNothing)
{
    // Only a comma decimal converts. "2.5" and "1.5" fail on the point, "1,5," on its trailing
    // comma, and "", "-" and "abc" hold no number. An empty kind-2 text therefore raises this
    // error rather than the refusal message.
    const struct {
        std::uint8_t kind;
        const char* text;
    } cases[] = {
        {1, "2.5"}, {1, "abc"}, {1, "1,5,"}, {2, "1.5"}, {2, ""}, {2, "-"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.kind) << " '" << c.text << "'");
        SetSentinels();
        ShowFor(c.kind);
        // Both edits receive the same text, so whichever edit the kind reads holds the case's
        // input.
        form->Edit1->setText(QString::fromLatin1(c.text));
        form->Edit2->SetText(QString::fromLatin1(c.text));

        // The message quotes the text as typed; for "" it reads "'' is not a valid floating point
        // value".
        EXPECT_EQ(ClickForError(),
                  QStringLiteral("'%1' is not a valid floating point value").arg(QLatin1String(c.text)));

        ExpectStillOpen();
        ExpectSentinels();
        // A failed accept leaves the dialog open, so it is closed here before the next case shows
        // it again.
        form->close();
    }
    // The conversion error is raised as an exception, not passed to the message box, so no message
    // is recorded across all six cases.
    EXPECT_TRUE(messages.texts.isEmpty());
}

TEST_F(ExtModDialog, ATextFieldTakesThePrefixAndSuffixAsTyped)
{
    // Prefix and suffix are copied exactly as typed, including a lone space. One empty side is
    // accepted; both empty is refused, as the next test shows.
    const struct {
        const char* prefix;
        const char* suffix;
    } cases[] = {
        {"", " +5"},
        {"^ff0000", ""},
        {" ", ""},  // a space is input
        {"[", "]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "'" << c.prefix << "' '" << c.suffix << "'");
        ShowFor(3);
        form->Edit3->setText(QString::fromLatin1(c.prefix));
        form->Edit4->setText(QString::fromLatin1(c.suffix));

        form->sBitBtn13->click();

        ExpectClosedWithOk();
        EXPECT_EQ(ModPrefix, QString::fromLatin1(c.prefix));
        EXPECT_EQ(ModSuffix, QString::fromLatin1(c.suffix));
        // The text kind has no combo and always stores 255 as ModOp.
        EXPECT_EQ(ModOp, 255);
    }
    EXPECT_TRUE(messages.texts.isEmpty());
}

TEST_F(ExtModDialog, AnEmptyInputShowsTheMessageAndKeepsTheDialogOpen)
{
    // Kinds 1 and 3 are the kinds with plain line edits that can be left empty. Kind 2's empty
    // text raises the conversion error instead.
    for (const int kind : {1, 3}) {
        SCOPED_TRACE(kind);
        // Messages accumulate across passes; clearing them lets each pass expect exactly one.
        messages.texts.clear();
        SetSentinels();
        ShowFor(kind);
        // All three edits are cleared, so kind 3 sees both prefix and suffix empty, and kind 1
        // sees no leftover text.
        form->Edit1->clear();
        form->Edit3->clear();
        form->Edit4->clear();

        form->sBitBtn13->click();

        EXPECT_EQ(messages.texts, QStringList{InputDataRussian});
        ExpectStillOpen();
        ExpectSentinels();
        form->close();
    }
}

TEST_F(ExtModDialog, AnAcceptStoresOnlyTheVariablesOfItsKind)
{
    SetSentinels();
    ShowFor(1);
    // Kind 1 reads only Edit1 and Combo1. The text left in Edit3 must not reach ModPrefix, and
    // ModOp 0 is Combo1's index, which nothing here sets.
    form->Edit1->setText(QStringLiteral("4"));
    form->Edit3->setText(QStringLiteral("left from an earlier use"));

    form->sBitBtn13->click();

    EXPECT_EQ(ModIntOperand, 4.0);
    EXPECT_EQ(ModOp, 0);
    EXPECT_EQ(ModFloatOperand, 7.5f);
    EXPECT_EQ(ModPrefix, QStringLiteral("earlier prefix"));
    EXPECT_EQ(ModSuffix, QStringLiteral("earlier suffix"));
}

TEST_F(ExtModDialog, WithoutAFieldKindTheButtonClosesWithOkAndStoresNothing)
{
    SetSentinels();
    ShowFor(0);
    // Kind 0 has no input pair, so this text is never checked or read; the button only closes the
    // dialog.
    form->Edit1->setText(QStringLiteral("1"));

    form->sBitBtn13->click();

    ExpectClosedWithOk();
    ExpectSentinels();
    EXPECT_TRUE(messages.texts.isEmpty());
}

TEST_F(ExtModDialog, TheCloseBoxCancelsAndTheChoiceOfElementsStaysInTheDialog)
{
    // The choice of elements starts on its first item before any showing.
    EXPECT_EQ(form->ModTyp->ItemIndex(), 0);
    SetSentinels();
    ShowFor(1);
    form->Edit1->setText(QStringLiteral("5"));
    form->ModTyp->Item(1)->setChecked(true);

    // The close box ends with mrCancel and stores nothing, but the form keeps its own state.
    // Edit1's "5" and the ModTyp choice are still there when it is shown again, and the OK
    // afterwards reports ItemIndex 1.
    form->close();

    EXPECT_EQ(form->result(), mrCancel);
    ExpectSentinels();

    ShowFor(1);
    EXPECT_EQ(form->Edit1->text(), QStringLiteral("5"));
    form->sBitBtn13->click();
    ExpectClosedWithOk();
    EXPECT_EQ(form->ModTyp->ItemIndex(), 1);
}

TEST_F(ExtModDialog, OnlyTheInputPairOfTheCurrentKindShows)
{
    // isVisibleTo compares against the form itself, so the answer depends only on the control's
    // own shown state under the form.
    const auto shown = [this](const QWidget* control) { return control->isVisibleTo(form.get()); };
    for (const int kind : {0, 1, 2, 3}) {
        SCOPED_TRACE(kind);
        ShowFor(kind);
        EXPECT_EQ(shown(form->Combo1), kind == 1);
        EXPECT_EQ(shown(form->Edit1), kind == 1);
        EXPECT_EQ(shown(form->Combo1BoundLabel), kind == 1);
        EXPECT_EQ(shown(form->Combo2), kind == 2);
        EXPECT_EQ(shown(form->Edit2), kind == 2);
        EXPECT_EQ(shown(form->Combo2BoundLabel), kind == 2);
        EXPECT_EQ(shown(form->Edit3), kind == 3);
        EXPECT_EQ(shown(form->Edit4), kind == 3);
        EXPECT_EQ(shown(form->Edit3BoundLabel), kind == 3);
        EXPECT_EQ(shown(form->Edit4BoundLabel), kind == 3);
        // The choice of elements shows for every kind, kind 0 included.
        EXPECT_TRUE(shown(form->ModTyp));
        form->close();
    }
}

TEST_F(ExtModDialog, TheSecondLanguageGivesTheEnglishTextsAndMessage)
{
    // Language 2 switches every caption to English. Edit2's start text is a formatted value rather
    // than a caption, so it stays "0,000000".
    form->siLang.SetActiveLanguage(2);

    EXPECT_EQ(form->windowTitle(), QStringLiteral("Extended modification in the field..."));
    EXPECT_EQ(form->sBitBtn13->text(), QStringLiteral("Modify"));
    EXPECT_EQ(form->ModTyp->title(), QStringLiteral("Modification parameters"));
    EXPECT_EQ(form->ModTyp->Item(0)->text(), QStringLiteral("Modification of the field only in selected elements"));
    EXPECT_EQ(form->ModTyp->Item(1)->text(), QStringLiteral("Modification of the field in all elements"));
    EXPECT_EQ(form->Combo1BoundLabel->text(), QStringLiteral("Whole number"));
    EXPECT_EQ(form->Combo2BoundLabel->text(), QStringLiteral("Fractional number"));
    EXPECT_EQ(form->Edit3BoundLabel->text(), QStringLiteral("Add to the beginning"));
    EXPECT_EQ(form->Edit4BoundLabel->text(), QStringLiteral("Add to the end"));
    EXPECT_EQ(form->Edit2->Text(), QStringLiteral("0,000000"));  // not translated

    ShowFor(2);
    // With kind 2 and the untouched start text, the accept refuses just as before, now with the
    // English message.
    form->sBitBtn13->click();
    EXPECT_EQ(messages.texts, QStringList{QStringLiteral("Enter the data to modify")});

    // Switching back to language 1 restores the Russian texts, so the switch works in both
    // directions.
    form->siLang.SetActiveLanguage(1);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Расширенная модификация по полю..."));
    EXPECT_EQ(form->ModTyp->title(), QStringLiteral("Параметры модификации"));
}

}  // namespace
