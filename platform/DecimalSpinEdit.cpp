/*
 * A spin box whose state is its line edit's text. Value parses that text, SetValue writes it back
 * with decimalPlaces_ places, and each step adds increment_ to the parsed value.
 */
#include "DecimalSpinEdit.h"

#include "Errors.h"
#include "FormatSettings.h"

#include <QLineEdit>

TDecimalSpinEdit::TDecimalSpinEdit(QWidget* Parent) : QAbstractSpinBox(Parent)
{
    SetValue(0);
}

QString TDecimalSpinEdit::Text() const
{
    return lineEdit()->text();
}

void TDecimalSpinEdit::SetText(const QString& Text)
{
    lineEdit()->setText(Text);
}

double TDecimalSpinEdit::Value() const
{
    try {
        // Text that StrToFloat rejects reads as 0 rather than throwing.
        return StrToFloat(Text());
    } catch (const EConvertError&) {
        return 0;
    }
}

float TDecimalSpinEdit::SingleValue() const
{
    try {
        return StrToSingle(Text());
    } catch (const EConvertError&) {
        return 0;
    }
}

void TDecimalSpinEdit::SetValue(double Value)
{
    SetText(FormatDecimal(Value, decimalPlaces_, decimalPlaces_));
}

void TDecimalSpinEdit::stepBy(int Steps)
{
    // Text that does not parse steps from 0, so with increment_ 0.5 two steps up give 1.
    SetValue(Value() + Steps * increment_);
}

QValidator::State TDecimalSpinEdit::validate(QString& Input, int& /*Position*/) const
{
    bool separator = false;
    // Digits anywhere, a minus only as the first unit, and at most one separator. Any other unit
    // makes the input Invalid, never Intermediate.
    for (qsizetype at = 0; at < Input.size(); ++at) {
        const QChar unit = Input[at];
        if (unit.unicode() >= u'0' && unit.unicode() <= u'9')
            continue;
        if (unit == QLatin1Char('-') && at == 0)
            continue;
        if (unit == DecimalSeparator() && !separator) {
            separator = true;
            continue;
        }
        return QValidator::Invalid;
    }
    return QValidator::Acceptable;
}

QAbstractSpinBox::StepEnabled TDecimalSpinEdit::stepEnabled() const
{
    // Both arrows are always enabled, because no minimum or maximum is checked here.
    return StepUpEnabled | StepDownEnabled;
}
