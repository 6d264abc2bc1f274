#pragma once
// A decimal spin edit: an edit for a fractional number with up and down arrows that
// step it by an increment. The text is the truth, as typed; the value is read from it
// with the process-wide decimal separator, and written back with a fixed number of
// decimal places.

#include <QAbstractSpinBox>

class TDecimalSpinEdit : public QAbstractSpinBox {
    Q_OBJECT
public:
    explicit TDecimalSpinEdit(QWidget* Parent = nullptr);

    int DecimalPlaces() const { return decimalPlaces_; }
    void SetDecimalPlaces(int Places) { decimalPlaces_ = Places; }
    double Increment() const { return increment_; }
    void SetIncrement(double Increment) { increment_ = Increment; }

    QString Text() const;
    void SetText(const QString& Text);

    // The number the text holds; 0 when it holds none (empty or half typed), so
    // reading the value never fails.
    double Value() const;
    // The same number rounded to a 32-bit float once, from the text (StrToSingle).
    float SingleValue() const;
    // Writes Value with DecimalPlaces places: 0 with 6 places is "0,000000".
    void SetValue(double Value);

    void stepBy(int Steps) override;
    // Typing is kept to a leading minus, digits and one decimal separator.
    QValidator::State validate(QString& Input, int& Position) const override;

protected:
    StepEnabled stepEnabled() const override;

private:
    int decimalPlaces_ = 2;
    double increment_ = 1.0;
};
