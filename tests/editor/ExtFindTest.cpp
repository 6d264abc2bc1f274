// The extended find dialog: what its accept stores for each field kind, when it
// refuses, how errors reach the user, and the controls it shows.

#include "DecimalSpinEdit.h"
#include "Errors.h"
#include "ExtFind.h"
#include "FieldKindDialogTest.h"
#include "OrvoApplication.h"
#include "QtPrinters.h"
#include "RadioGroup.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

#include <limits>

namespace {

// The Russian message an accept shows when the input is empty, in the start-up language.
const QString InputDataRussian = QStringLiteral("Укажите данные для поиска");

class ExtFindDialog : public FieldKindDialogTest<TExtFindForm, &FindKind> {
protected:
    // Values no accept in these tests stores, to see what an accept leaves alone.
    static void SetSentinels()
    {
        FindOp = 9;
        FindInt = 77;
        FindFloat = 7.5f;
        FindText = QStringLiteral("EARLIER");
    }
    static void ExpectSentinels()
    {
        EXPECT_EQ(FindOp, 9);
        EXPECT_EQ(FindInt, 77);
        EXPECT_EQ(FindFloat, 7.5f);
        EXPECT_EQ(FindText, QStringLiteral("EARLIER"));
    }
};

// A click made of mouse events, as the user clicks: an error of the handler is
// reported where the button calls it.
void ClickThroughApplication(QAbstractButton* button)
{
    // Press and release both hit the button's centre, so the release ends the click inside the
    // button and triggers it.
    const QPointF centre = QRectF(button->rect()).center();
    const QPointF global = button->mapToGlobal(centre);
    QMouseEvent press(QEvent::MouseButtonPress, centre, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(button, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, centre, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(button, &release);
}

void Type(QWidget* target, Qt::Key key, const QString& text, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // The event text is what a line edit inserts, so each call types one key's text.
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(target, &release);
}

TEST_F(ExtFindDialog, AWholeNumberIsReadAs64BitsAndKeepsItsLow32)
{
    const struct {
        const char* text;
        int comparison;
        std::int32_t stored;
    } cases[] = {
        {"4294967295", 0, -1},  // the bit pattern FFFFFFFF
        {"4294967296", 1, 0},  {"4294967297", 2, 1},
        {"-5", 3, -5},         {"2147483648", 0, std::numeric_limits<std::int32_t>::min()},
        {"123", 2, 123},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        ShowFor(1);
        form->DecimalEdit->setText(QString::fromLatin1(c.text));
        form->DecimalCombo->setCurrentIndex(c.comparison);

        form->sBitBtn13->click();

        ExpectClosedWithOk();
        EXPECT_EQ(FindInt, c.stored);
        EXPECT_EQ(FindOp, c.comparison);
    }
    EXPECT_TRUE(messages.texts.isEmpty());
}

TEST_F(ExtFindDialog, AFractionalNumberIsTheNumberTheSpinEditHolds)
{
    const struct {
        const char* text;
        int comparison;
        float stored;
    } cases[] = {
        {"2,5", 1, 2.5f},
        {"-0,25", 3, -0.25f},
        {"0,000000", 0, 0.0f},  // the start text is a value here, not an empty input
        {"12,", 2, 12.0f},      // half typed
        {"-", 0, 0.0f},         // no number at all: the spin edit holds 0
        // Below 2^128 - 2^103 a number rounds to the largest float, not to infinity.
        {"340282350000000000000000000000000000000", 1, std::numeric_limits<float>::max()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        ShowFor(2);
        // The text uses a comma as the decimal separator, so "2,5" means two and a half.
        form->FloatEdit->SetText(QString::fromUtf8(c.text));
        form->FloatCombo->setCurrentIndex(c.comparison);

        form->sBitBtn13->click();

        ExpectClosedWithOk();
        EXPECT_EQ(FindFloat, c.stored);
        EXPECT_EQ(FindOp, c.comparison);
    }
    EXPECT_TRUE(messages.texts.isEmpty());
}

TEST_F(ExtFindDialog, AFractionalNumberBeyondTheFloatRangeIsStoredAsInfinity)
{
    ShowFor(2);
    // A -1 followed by forty zeros is -1e40, beyond the float range, which gives negative
    // infinity.
    form->FloatEdit->SetText(QStringLiteral("-1") + QString(40, QLatin1Char('0')));

    form->sBitBtn13->click();

    ExpectClosedWithOk();
    EXPECT_EQ(FindFloat, -std::numeric_limits<float>::infinity());
}

TEST_F(ExtFindDialog, ATextIsStoredInUpperCaseUnitByUnit)
{
    ShowFor(3);
    // Spaces and the comma stay as they are; both the Latin and the Cyrillic letters are
    // upper-cased.
    form->TextEdit->setText(QStringLiteral(" Mixed case, Смешанный регистр "));
    form->TextCombo->setCurrentIndex(2);  // "не равен"

    form->sBitBtn13->click();

    ExpectClosedWithOk();
    EXPECT_EQ(FindText, QStringLiteral(" MIXED CASE, СМЕШАННЫЙ РЕГИСТР "));
    EXPECT_EQ(FindOp, 2);
}

TEST_F(ExtFindDialog, AnAcceptStoresOnlyTheVariablesOfItsKind)
{
    SetSentinels();
    ShowFor(3);
    form->TextEdit->setText(QStringLiteral("abc"));
    // Only the text kind's variables change: FindText and FindOp. FindInt and FindFloat keep their
    // sentinels despite the number left in the whole-number edit.
    form->DecimalEdit->setText(QStringLiteral("5"));  // left from an earlier use

    form->sBitBtn13->click();

    EXPECT_EQ(FindText, QStringLiteral("ABC"));
    EXPECT_EQ(FindOp, 0);
    EXPECT_EQ(FindInt, 77);
    EXPECT_EQ(FindFloat, 7.5f);
}

TEST_F(ExtFindDialog, AnEmptyInputShowsTheMessageAndKeepsTheDialogOpen)
{
    for (const int kind : {1, 2, 3}) {
        SCOPED_TRACE(kind);
        messages.texts.clear();
        SetSentinels();
        ShowFor(kind);
        form->DecimalEdit->clear();
        form->FloatEdit->SetText(QString());
        form->TextEdit->clear();
        // The comparison is set to 1, yet FindOp must keep its sentinel 9: a refused accept stores
        // nothing.
        form->DecimalCombo->setCurrentIndex(1);

        form->sBitBtn13->click();

        EXPECT_EQ(messages.texts, QStringList{InputDataRussian});
        ExpectStillOpen();
        ExpectSentinels();
        form->close();
    }
}

TEST_F(ExtFindDialog, AWholeNumberThatDoesNotParseReachesTheErrorReportAndStoresNothing)
{
    MessageRecorder errors;
    auto* application = qobject_cast<TOrvoApplication*>(QCoreApplication::instance());
    ASSERT_NE(application, nullptr);
    // Errors the handler throws are sent to this recorder instead of a message box, so the click
    // must go through the application's event delivery.
    application->SetErrorSink(errors.Sink());
    // A letter, a comma and a value above the 64-bit range each fail to parse as a whole number.
    for (const char* text : {"12a", "1,5", "99999999999999999999"}) {
        SCOPED_TRACE(text);
        errors.texts.clear();
        SetSentinels();
        ShowFor(1);
        form->DecimalEdit->setText(QString::fromLatin1(text));  // pasted: typing takes only digits

        ClickThroughApplication(form->sBitBtn13);

        EXPECT_EQ(errors.texts,
                  QStringList{QStringLiteral("'%1' is not a valid integer value.").arg(QLatin1String(text))});
        ExpectStillOpen();
        ExpectSentinels();
        form->close();
    }
    // The standard error box comes back so later tests report errors as usual.
    application->SetErrorSink(ShowErrorBox);
    EXPECT_TRUE(messages.texts.isEmpty());
}

TEST_F(ExtFindDialog, WithoutAFieldKindTheButtonClosesWithOkAndStoresNothing)
{
    // Kinds 0 and 4 pick no input pair, so the button closes with Ok and reads none of the edits.
    for (const int kind : {0, 4}) {
        SCOPED_TRACE(kind);
        SetSentinels();
        ShowFor(kind);
        form->DecimalEdit->setText(QStringLiteral("1"));
        form->TextEdit->setText(QStringLiteral("x"));

        form->sBitBtn13->click();

        ExpectClosedWithOk();
        ExpectSentinels();
    }
    EXPECT_TRUE(messages.texts.isEmpty());
}

TEST_F(ExtFindDialog, TheCloseBoxCancelsAndStoresNothing)
{
    SetSentinels();
    ShowFor(1);
    form->DecimalEdit->setText(QStringLiteral("5"));

    // Closing ends the dialog with mrCancel, so an accept's results are never stored.
    form->close();

    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(form->result(), mrCancel);
    ExpectSentinels();
}

TEST_F(ExtFindDialog, EscapeDoesNotCloseTheDialog)
{
    ShowFor(1);
    // Escape goes to the form itself and must not end the modal dialog.
    Type(form.get(), Qt::Key_Escape, QString());
    ExpectStillOpen();
}

TEST_F(ExtFindDialog, OnlyTheInputPairOfTheCurrentKindShows)
{
    const auto shown = [this](const QWidget* control) { return control->isVisibleTo(form.get()); };
    for (const int kind : {0, 1, 2, 3}) {
        SCOPED_TRACE(kind);
        ShowFor(kind);
        // Each kind shows only its own combo, edit and label; FindTyp is shown for every kind.
        EXPECT_EQ(shown(form->DecimalCombo), kind == 1);
        EXPECT_EQ(shown(form->DecimalEdit), kind == 1);
        EXPECT_EQ(shown(form->DecimalComboBoundLabel), kind == 1);
        EXPECT_EQ(shown(form->FloatCombo), kind == 2);
        EXPECT_EQ(shown(form->FloatEdit), kind == 2);
        EXPECT_EQ(shown(form->FloatComboBoundLabel), kind == 2);
        EXPECT_EQ(shown(form->TextCombo), kind == 3);
        EXPECT_EQ(shown(form->TextEdit), kind == 3);
        EXPECT_EQ(shown(form->TextEditBoundLabel), kind == 3);
        EXPECT_TRUE(shown(form->FindTyp));
        form->close();
    }
}

TEST_F(ExtFindDialog, StartsWithAllElementsChosenAndEveryListOnItsFirstItem)
{
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Расширенный поиск по полю..."));
    // Item 1 of FindTyp is the search in all elements.
    EXPECT_EQ(form->FindTyp->ItemIndex(), 1);
    for (const QComboBox* combo : {form->DecimalCombo, form->FloatCombo, form->TextCombo})
        EXPECT_EQ(combo->currentIndex(), 0) << combo->objectName().toStdString();
    EXPECT_EQ(form->TextCombo->currentText(), QStringLiteral("содержит"));
    // The spin edit starts at zero with six decimals and a comma.
    EXPECT_EQ(form->FloatEdit->Text(), QStringLiteral("0,000000"));
    EXPECT_TRUE(form->DecimalEdit->text().isEmpty());
    EXPECT_TRUE(form->TextEdit->text().isEmpty());
}

TEST_F(ExtFindDialog, ASecondShowingStartsAsTheFirstLeftIt)
{
    ShowFor(1);
    form->DecimalEdit->setText(QStringLiteral("42"));
    form->DecimalCombo->setCurrentIndex(2);
    form->FindTyp->Item(0)->setChecked(true);
    form->sBitBtn13->click();
    ASSERT_EQ(form->result(), mrOk);
    EXPECT_EQ(form->FindTyp->ItemIndex(), 0);

    // A new showing changes none of the edits, the combos or the FindTyp choice.
    ShowFor(1);

    EXPECT_EQ(form->DecimalEdit->text(), QStringLiteral("42"));
    EXPECT_EQ(form->DecimalCombo->currentIndex(), 2);
    EXPECT_EQ(form->FindTyp->ItemIndex(), 0);
}

TEST_F(ExtFindDialog, TypingPutsOnlyDigitsIntoTheWholeNumberEditWhilePastingIsFree)
{
    ShowFor(1);
    Type(form->DecimalEdit, Qt::Key_1, QStringLiteral("1"));
    Type(form->DecimalEdit, Qt::Key_A, QStringLiteral("a"));
    Type(form->DecimalEdit, Qt::Key_Minus, QStringLiteral("-"));
    Type(form->DecimalEdit, Qt::Key_Space, QStringLiteral(" "));
    Type(form->DecimalEdit, Qt::Key_2, QStringLiteral("2"));
    // The letter, the minus and the space are dropped while typing, so only the digits reach the
    // edit.
    EXPECT_EQ(form->DecimalEdit->text(), QStringLiteral("12"));

    // Backspace still works: its text is character 8.
    Type(form->DecimalEdit, Qt::Key_Backspace, QString(QChar(8)));
    EXPECT_EQ(form->DecimalEdit->text(), QStringLiteral("1"));

    QApplication::clipboard()->setText(QStringLiteral("-5"));
    Type(form->DecimalEdit, Qt::Key_V, QString(QChar(0x16)), Qt::ControlModifier);
    // Ctrl+V (character 0x16) pastes at the cursor without the digit filter, so "-5" follows the
    // "1".
    EXPECT_EQ(form->DecimalEdit->text(), QStringLiteral("1-5"));
}

TEST_F(ExtFindDialog, TheFractionalSpinEditStepsByOneAndTakesOnlyNumberCharacters)
{
    TDecimalSpinEdit* spin = form->FloatEdit;
    // Each step adds or takes away 1 and shows six decimals: 0 goes to 1, then 1 to -2.
    spin->stepBy(1);
    EXPECT_EQ(spin->Text(), QStringLiteral("1,000000"));
    spin->stepBy(-3);
    EXPECT_EQ(spin->Text(), QStringLiteral("-2,000000"));
    spin->SetText(QStringLiteral("0,5"));
    spin->stepBy(1);
    EXPECT_EQ(spin->Text(), QStringLiteral("1,500000"));

    const struct {
        const char* text;
        QValidator::State state;
    } inputs[] = {
        {"", QValidator::Acceptable},  {"-", QValidator::Acceptable},  {"-1,25", QValidator::Acceptable},
        {"1.25", QValidator::Invalid}, {"1,2,5", QValidator::Invalid}, {"1-", QValidator::Invalid},
        {"1e5", QValidator::Invalid},  {" 1", QValidator::Invalid},
    };
    for (const auto& input : inputs) {
        QString text = QString::fromLatin1(input.text);
        int position = 0;
        EXPECT_EQ(spin->validate(text, position), input.state) << input.text;
    }
}

TEST_F(ExtFindDialog, TheSecondLanguageGivesTheEnglishTextsAndMessage)
{
    // Language 2 is English; the operator symbols in DecimalCombo stay the same in every language.
    form->SetLanguage(2);

    EXPECT_EQ(form->windowTitle(), QStringLiteral("Advanced search in the field..."));
    EXPECT_EQ(form->sBitBtn13->text(), QStringLiteral("Search"));
    EXPECT_EQ(form->FindTyp->title(), QStringLiteral("Search options"));
    EXPECT_EQ(form->FindTyp->Item(0)->text(), QStringLiteral("Search in the selected elements"));
    EXPECT_EQ(form->FindTyp->Item(1)->text(), QStringLiteral("Search in all elements"));
    EXPECT_EQ(form->DecimalComboBoundLabel->text(), QStringLiteral("Whole number"));
    EXPECT_EQ(form->FloatComboBoundLabel->text(), QStringLiteral("Fractional number"));
    EXPECT_EQ(form->TextEditBoundLabel->text(), QStringLiteral("Text"));
    EXPECT_EQ(form->TextCombo->itemText(0), QStringLiteral("contains"));
    EXPECT_EQ(form->TextCombo->itemText(1), QStringLiteral("is equal to"));
    EXPECT_EQ(form->TextCombo->itemText(2), QStringLiteral("not equal"));
    EXPECT_EQ(form->DecimalCombo->itemText(3), QStringLiteral("<>"));  // not translated

    ShowFor(3);
    form->sBitBtn13->click();
    // The empty-input message follows the language as well.
    EXPECT_EQ(messages.texts, QStringList{QStringLiteral("Enter the data to search")});

    // Language 1 brings the Russian texts back on the same form.
    form->SetLanguage(1);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Расширенный поиск по полю..."));
    EXPECT_EQ(form->TextCombo->itemText(2), QStringLiteral("не равен"));
    EXPECT_EQ(form->FindTyp->title(), QStringLiteral("Параметры поиска"));
}

}  // namespace
