/*
 * Implements the extended find dialog. The constructor builds three input pairs on the same spot,
 * one per field kind, and fills the translator with Russian and English texts. CheckType shows
 * only the pair named by FindKind, both at construction and on each show, so the caller must set
 * FindKind before showing the dialog. The search button's handler checks the current pair, stores
 * its value and comparison index in the shared Find globals and accepts. A parse error is reported
 * and leaves the dialog open.
 */
#include "ExtFind.h"

#include "BoundLabel.h"
#include "CaseMapping.h"
#include "DecimalSpinEdit.h"
#include "DialogSupport.h"
#include "FormatSettings.h"
#include "Glyphs.h"
#include "LanguageTexts.h"
#include "MessageBox.h"
#include "OrvoApplication.h"
#include "RadioGroup.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

// The dialog reads FindKind and writes the other four.
std::uint8_t FindKind = 0;
std::uint8_t FindOp = 0;
std::int32_t FindInt = 0;
float FindFloat = 0;
QString FindText;

TExtFindForm* ExtFindForm = nullptr;

namespace {

constexpr LanguageTexts TextComparisons[] = {
    {u"содержит", u"contains"},
    {u"равен", u"is equal to"},
    {u"не равен", u"not equal"},
};
constexpr LanguageTexts InputData = {u"Укажите данные для поиска", u"Enter the data to search"};

// Typing puts only digits into the edit; pasted text is not checked, as with a
// Windows number-only edit.
class DigitKeysOnly : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            // text() holds the characters a key would insert. Control keys give empty or
            // non-printable text and pass through, so editing keys and shortcuts still work.
            const QString typed = static_cast<QKeyEvent*>(event)->text();
            const bool printable = !typed.isEmpty() && typed[0].isPrint();
            const bool digits = std::all_of(typed.begin(), typed.end(), [](QChar unit) {
                return unit.unicode() >= u'0' && unit.unicode() <= u'9';
            });
            // Only printable input containing a non-digit is swallowed: typing "7" passes, while
            // "-" or "a" is dropped.
            if (printable && !digits)
                return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

std::uint8_t ItemIndex(const QComboBox* combo)
{
    // currentIndex is -1 for a combo with no current item, which becomes 255 here.
    return static_cast<std::uint8_t>(combo->currentIndex());
}

}  // namespace

TExtFindForm::TExtFindForm(QWidget* Parent)
    : TDialogForm(Parent, Qt::MSWindowsFixedSizeDialogHint),
      siLang(this, {QStringLiteral("Русский"), QStringLiteral("English")})
{
    setObjectName(QStringLiteral("ExtFindForm"));
    setWindowTitle(QStringLiteral("Расширенный поиск по полю..."));
    setFixedSize(240, 124);

    // The whole-number and fractional combos list the same four comparisons, so FindOp means the
    // same for both kinds: 0 equal, 1 less, 2 greater, 3 not equal.
    const QStringList comparisons = {QStringLiteral("="), QStringLiteral("<"), QStringLiteral(">"),
                                     QStringLiteral("<>")};
    DecimalCombo = MakeDropDownList(this, QStringLiteral("DecimalCombo"), comparisons, QRect(91, 4, 44, 21));
    DecimalEdit = new QLineEdit(this);
    DecimalEdit->setObjectName(QStringLiteral("DecimalEdit"));
    DecimalEdit->setGeometry(136, 4, 100, 21);
    DecimalEdit->installEventFilter(new DigitKeysOnly(DecimalEdit));
    DecimalComboBoundLabel = MakeBoundLabel(*DecimalCombo, QStringLiteral("Целое число"), 2);

    FloatCombo = MakeDropDownList(this, QStringLiteral("FloatCombo"), comparisons, QRect(91, 4, 44, 21));
    FloatEdit = new TDecimalSpinEdit(this);
    FloatEdit->setObjectName(QStringLiteral("FloatEdit"));
    FloatEdit->setGeometry(136, 4, 100, 21);
    FloatEdit->SetDecimalPlaces(6);
    FloatEdit->SetIncrement(1.0);
    FloatEdit->SetValue(0);
    FloatComboBoundLabel = MakeBoundLabel(*FloatCombo, QStringLiteral("Дробное число"), 2);

    QStringList textComparisons;
    for (const LanguageTexts& comparison : TextComparisons)
        textComparisons.append(InLanguage(comparison, 1));
    TextCombo = MakeDropDownList(this, QStringLiteral("TextCombo"), textComparisons, QRect(38, 4, 80, 21));
    TextEdit = new QLineEdit(this);
    TextEdit->setObjectName(QStringLiteral("TextEdit"));
    TextEdit->setGeometry(118, 4, 118, 21);
    // The 80-pixel spacing ends the label where TextCombo begins.
    TextEditBoundLabel = MakeBoundLabel(*TextEdit, QStringLiteral("Текст"), 80);

    const QStringList scopes = {QStringLiteral("Искать в выделенных элементах"),
                                QStringLiteral("Искать во всех элементах")};
    FindTyp = new TRadioGroup(QStringLiteral("Параметры поиска"), scopes, this);
    FindTyp->setObjectName(QStringLiteral("FindTyp"));
    FindTyp->NameItems();
    FindTyp->setGeometry(4, 26, 232, 50);
    FindTyp->PutCaptionOnFrameLine();
    FindTyp->PlaceItems([](int index) { return QRect(8, 15 + 16 * index, 220, 16); });
    FindTyp->SetItemIndex(1);

    sBitBtn13 = MakeGlyphButton(this, QStringLiteral("sBitBtn13"), QStringLiteral("Искать"), QRect(4, 82, 232, 41),
                                Glyph(QStringLiteral("Search.png")), 32);
    // A whole number that does not parse is reported here; the dialog stays open.
    connect(sBitBtn13, &QPushButton::clicked, this, [this] { RunReportingErrors([this] { sBitBtn13Click(); }); });

    // Each row pairs an object name with its Russian and English texts. This first row, which has
    // no object name, carries the window title.
    siLang.AddRow(QString(), {windowTitle(), QStringLiteral("Advanced search in the field...")});
    siLang.AddRow(sBitBtn13->objectName(), {sBitBtn13->text(), QStringLiteral("Search")});
    siLang.AddRow(FindTyp->objectName(), {FindTyp->title(), QStringLiteral("Search options")}, "title");
    siLang.AddRow(QStringLiteral("FindTypItem0"), {scopes[0], QStringLiteral("Search in the selected elements")});
    siLang.AddRow(QStringLiteral("FindTypItem1"), {scopes[1], QStringLiteral("Search in all elements")});
    siLang.AddRow(DecimalComboBoundLabel->objectName(),
                  {DecimalComboBoundLabel->text(), QStringLiteral("Whole number")});
    siLang.AddRow(FloatComboBoundLabel->objectName(),
                  {FloatComboBoundLabel->text(), QStringLiteral("Fractional number")});
    siLang.AddRow(TextEditBoundLabel->objectName(), {TextEditBoundLabel->text(), QStringLiteral("Text")});
    // Russian, the first language, is active: the dialog shows its design texts.
    SetLanguage(1);
    // If FindKind is still 0 here, all three pairs start hidden.
    CheckType();
}

void TExtFindForm::CheckType()
{
    const auto showPair = [](bool show, std::initializer_list<QWidget*> controls) {
        for (QWidget* control : controls)
            control->setVisible(show);
    };
    showPair(FindKind == 1, {DecimalCombo, DecimalEdit, DecimalComboBoundLabel});
    showPair(FindKind == 2, {FloatCombo, FloatEdit, FloatComboBoundLabel});
    showPair(FindKind == 3, {TextCombo, TextEdit, TextEditBoundLabel});
}

void TExtFindForm::sBitBtn13Click()
{
    // Only the current kind's edit is checked for emptiness. Kinds 1 to 3 each write FindOp, so
    // after their accept it belongs to FindKind.
    switch (FindKind) {
    case 1: {
        if (DecimalEdit->text().isEmpty()) {
            ShowMessage(InputDataText());
            return;
        }
        // Read as 64 bits and keep the low 32: 4294967295 keeps its bit pattern
        // (-1 as a signed number), larger values wrap.
        const std::int64_t value = StrToInt64(DecimalEdit->text());
        // For example, 4294967296 stores 0, and -5 stays -5.
        FindInt = static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
        FindOp = ItemIndex(DecimalCombo);
        break;
    }
    case 2:
        // Unlike the modify dialog, any non-empty text counts as input here, including the spin
        // edit's untouched start value.
        if (FloatEdit->Text().isEmpty()) {
            ShowMessage(InputDataText());
            return;
        }
        FindFloat = FloatEdit->SingleValue();
        FindOp = ItemIndex(FloatCombo);
        break;
    case 3:
        if (TextEdit->text().isEmpty()) {
            ShowMessage(InputDataText());
            return;
        }
        FindText = UpperCaseUnits(TextEdit->text());
        FindOp = ItemIndex(TextCombo);
        break;
    default:
        break;  // no field kind: nothing to read, the dialog just closes with OK
    }
    accept();
}

void TExtFindForm::SetLanguage(int Language)
{
    siLang.SetActiveLanguage(Language);
    // Indexes TextComparisons by combo position, so TextCombo must keep exactly those three items
    // in that order.
    for (int index = 0; index < TextCombo->count(); ++index)
        TextCombo->setItemText(index, InLanguage(TextComparisons[index], Language));
}

QString TExtFindForm::InputDataText() const
{
    // Follows the translator's active language, so SetLanguage changes this message too.
    return InLanguage(InputData, siLang.ActiveLanguage());
}

void TExtFindForm::showEvent(QShowEvent* event)
{
    // Runs again on every show, because FindKind may change between uses while the form stays
    // alive.
    CheckType();
    TDialogForm::showEvent(event);
}
