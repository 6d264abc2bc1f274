/*
 * Implements the extended modify dialog, laid out like the find dialog but scaled by the primary
 * screen's logical dots per inch. Its three input sets share one area: a whole-number operand, a
 * fractional operand, and a prefix with a suffix. CheckType shows the set for ModKind at
 * construction and on each show. The button handler checks that set's input, writes the operand or
 * the affixes and ModOp into the shared Mod globals, and accepts. A failed parse is reported and
 * keeps the dialog open.
 */
#include "ExtMod.h"

#include "BoundLabel.h"
#include "DarkSkin.h"
#include "DecimalSpinEdit.h"
#include "DialogSupport.h"
#include "FormatSettings.h"
#include "Glyphs.h"
#include "LanguageTexts.h"
#include "MessageBox.h"
#include "OrvoApplication.h"
#include "RadioGroup.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

#include <cmath>

// ModKind is read by the dialog; the others keep the values that earlier accepts of other kinds
// left in them.
std::uint8_t ModKind = 0;
std::uint8_t ModOp = 0;
double ModIntOperand = 0;
float ModFloatOperand = 0;
QString ModPrefix;
QString ModSuffix;

TExtModForm* ExtModForm = nullptr;

namespace {

constexpr LanguageTexts InputData = {u"Укажите данные для модификации", u"Enter the data to modify"};

// The spin edit's start text: while it stands, no operand has been given.
const QString UntouchedOperand = QStringLiteral("0,000000");

// Unlike the find and replace dialogs, this one grows with the screen's text size;
// its layout is given for 96 dots per inch.
class Scale {
public:
    Scale()
    {
        // Without a primary screen the factor stays 1 and the layout is used as given. At 144 dots
        // per inch the factor is 1.5, so a 100-pixel width becomes 150.
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            factor_ = screen->logicalDotsPerInch() / 96.0;
    }
    // Each value is rounded on its own, so a scaled left edge plus a scaled width can differ by a
    // pixel from a scaled right edge.
    int operator()(int pixels) const { return static_cast<int>(std::lround(pixels * factor_)); }
    QRect operator()(int left, int top, int width, int height) const
    {
        return QRect((*this)(left), (*this)(top), (*this)(width), (*this)(height));
    }

private:
    double factor_ = 1.0;
};

QLineEdit* MakeEdit(QWidget* parent, const QString& name, QRect at)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setGeometry(at);
    return edit;
}

// currentIndex is -1 for a combo with no current item, which becomes 255 here.
std::uint8_t ItemIndex(const QComboBox* combo)
{
    return static_cast<std::uint8_t>(combo->currentIndex());
}

}  // namespace

TExtModForm::TExtModForm(QWidget* Parent)
    : TDialogForm(Parent, Qt::MSWindowsFixedSizeDialogHint),
      siLang(this, {QStringLiteral("Русский"), QStringLiteral("English")})
{
    const Scale scaled;
    setObjectName(QStringLiteral("ExtModForm"));
    setWindowTitle(QStringLiteral("Расширенная модификация по полю..."));
    setFixedSize(scaled(544), scaled(101));

    // Combo1 and Combo2 list the same four operations, so ModOp for kinds 1 and 2 is 0 add, 1
    // subtract, 2 multiply, 3 divide.
    const QStringList operations = {QStringLiteral("+"), QStringLiteral("-"), QStringLiteral("*"), QStringLiteral("/")};
    Combo1 = MakeDropDownList(this, QStringLiteral("Combo1"), operations, scaled(91, 20, 44, 21));
    Edit1 = MakeEdit(this, QStringLiteral("Edit1"), scaled(136, 20, 100, 21));
    Combo1BoundLabel = MakeBoundLabel(*Combo1, QStringLiteral("Целое число"), 2);

    Combo2 = MakeDropDownList(this, QStringLiteral("Combo2"), operations, scaled(91, 20, 44, 21));
    Edit2 = new TDecimalSpinEdit(this);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    Edit2->setGeometry(scaled(136, 20, 100, 21));
    // Six decimal places together with the start-up's "," separator make the start text equal
    // UntouchedOperand; changing either one breaks the no-input check.
    Edit2->SetDecimalPlaces(6);
    Edit2->SetIncrement(1.0);
    Edit2->SetValue(0);
    Combo2BoundLabel = MakeBoundLabel(*Combo2, QStringLiteral("Дробное число"), 2);

    Edit3 = MakeEdit(this, QStringLiteral("Edit3"), scaled(106, 10, 130, 21));
    Edit3BoundLabel = MakeBoundLabel(*Edit3, QStringLiteral("Добавить в начало"), 2);
    Edit4 = MakeEdit(this, QStringLiteral("Edit4"), scaled(106, 33, 130, 21));
    Edit4BoundLabel = MakeBoundLabel(*Edit4, QStringLiteral("Добавить в конец"), 2);

    const QStringList scopes = {QStringLiteral("Модификация поля только в выделенных элементах"),
                                QStringLiteral("Модификация поля во всех элементах")};
    ModTyp = new TRadioGroup(QStringLiteral("Параметры модификации"), scopes, this);
    ModTyp->setObjectName(QStringLiteral("ModTyp"));
    ModTyp->NameItems();
    ModTyp->setGeometry(scaled(241, 4, 298, 50));
    ModTyp->PutCaptionOnFrameLine();
    ModTyp->PlaceItems([&scaled](int index) { return scaled(8, 15 + 16 * index, 286, 16); });
    // The skin's font is wider than the one the layout was made for, and these item
    // texts would be cut off: a pixel smaller, they fit.
    QFont itemFont = SkinFont();
    itemFont.setPixelSize(9);
    ModTyp->SetItemFont(itemFont);
    ModTyp->SetItemIndex(0);

    sBitBtn13 = MakeGlyphButton(this, QStringLiteral("sBitBtn13"), QStringLiteral("Модифицировать"),
                                scaled(8, 58, 528, 41), Glyph(QStringLiteral("Modify.png")), scaled(32));
    // An operand that does not parse is reported here; the dialog stays open.
    connect(sBitBtn13, &QPushButton::clicked, this, [this] { RunReportingErrors([this] { sBitBtn13Click(); }); });

    siLang.AddRow(QString(), {windowTitle(), QStringLiteral("Extended modification in the field...")});
    siLang.AddRow(sBitBtn13->objectName(), {sBitBtn13->text(), QStringLiteral("Modify")});
    siLang.AddRow(ModTyp->objectName(), {ModTyp->title(), QStringLiteral("Modification parameters")}, "title");
    siLang.AddRow(QStringLiteral("ModTypItem0"),
                  {scopes[0], QStringLiteral("Modification of the field only in selected elements")});
    siLang.AddRow(QStringLiteral("ModTypItem1"),
                  {scopes[1], QStringLiteral("Modification of the field in all elements")});
    siLang.AddRow(Combo1BoundLabel->objectName(), {Combo1BoundLabel->text(), QStringLiteral("Whole number")});
    siLang.AddRow(Combo2BoundLabel->objectName(), {Combo2BoundLabel->text(), QStringLiteral("Fractional number")});
    siLang.AddRow(Edit3BoundLabel->objectName(), {Edit3BoundLabel->text(), QStringLiteral("Add to the beginning")});
    siLang.AddRow(Edit4BoundLabel->objectName(), {Edit4BoundLabel->text(), QStringLiteral("Add to the end")});
    // Russian, the first language, is active: the dialog shows its design texts.
    siLang.SetActiveLanguage(1);
    // If ModKind is still 0 here, every input set starts hidden.
    CheckType();
}

void TExtModForm::CheckType()
{
    const auto showPair = [](bool show, std::initializer_list<QWidget*> controls) {
        for (QWidget* control : controls)
            control->setVisible(show);
    };
    showPair(ModKind == 1, {Combo1, Edit1, Combo1BoundLabel});
    showPair(ModKind == 2, {Combo2, Edit2, Combo2BoundLabel});
    showPair(ModKind == 3, {Edit3, Edit4, Edit3BoundLabel, Edit4BoundLabel});
}

// Only the set for ModKind is read. Hidden edits keep whatever text earlier uses left and are
// ignored.
void TExtModForm::sBitBtn13Click()
{
    switch (ModKind) {
    case 1:
        if (Edit1->text().isEmpty()) {
            ShowMessage(InputDataText());
            return;
        }
        // Parsed with StrToFloat into a double rather than as an integer. A text that does not
        // parse raises, and the button's error report keeps the dialog open.
        ModIntOperand = StrToFloat(Edit1->text());
        ModOp = ItemIndex(Combo1);
        break;
    case 2:
        // Only the untouched start text counts as no input: "0" or "0,0" is an
        // operand of zero, and an empty text goes on to the parse and its error.
        if (Edit2->Text() == UntouchedOperand) {
            ShowMessage(InputDataText());
            return;
        }
        ModFloatOperand = StrToSingle(Edit2->Text());
        ModOp = ItemIndex(Combo2);
        break;
    case 3:
        // Either affix alone is enough; the other one is stored empty.
        if (Edit3->text().isEmpty() && Edit4->text().isEmpty()) {
            ShowMessage(InputDataText());
            return;
        }
        ModPrefix = Edit3->text();
        ModSuffix = Edit4->text();
        // The affix kind has no combo, so ModOp gets the fixed ModOpAffix.
        ModOp = ModOpAffix;
        break;
    default:
        break;  // no field kind: nothing to read, the dialog just closes with OK
    }
    accept();
}

QString TExtModForm::InputDataText() const
{
    // Follows the translator's active language.
    return InLanguage(InputData, siLang.ActiveLanguage());
}

void TExtModForm::showEvent(QShowEvent* event)
{
    // Runs again on every show, because ModKind may change between uses while the form stays
    // alive.
    CheckType();
    TDialogForm::showEvent(event);
}
