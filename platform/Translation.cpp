/*
 * Keeps a form's captions in several languages and switches them all at once. AddRow stores each
 * row's texts per language together with the caption as it stands at that moment, its design text.
 * SetActiveLanguage walks every row, picks the chosen language's text or that design text, and
 * hands it to the row's Apply callback or to the named property of the control.
 */
#include "Translation.h"

#include <QVariant>
#include <QWidget>

TTranslation::TTranslation(QWidget* Form, QStringList Languages) : form_(Form), languages_(std::move(Languages))
{
}

QString TTranslation::CurrentText(const QString& control, const char* property) const
{
    if (control.isEmpty())
        return form_->windowTitle();
    const QObject* target = form_->findChild<QObject*>(control);
    return target ? target->property(property).toString() : QString();
}

void TTranslation::SetText(const QString& control, const char* property, const QString& text) const
{
    if (control.isEmpty()) {
        form_->setWindowTitle(text);
    } else if (QObject* target = form_->findChild<QObject*>(control)) {
        target->setProperty(property, text);
    }
}

void TTranslation::AddRow(const QString& ControlName, QStringList Texts, const char* Property)
{
    rows_.push_back({ControlName, Property, nullptr, std::move(Texts), CurrentText(ControlName, Property)});
}

void TTranslation::AddRow(QStringList Texts, std::function<void(const QString&)> Apply, QString Design)
{
    rows_.push_back({QString(), nullptr, std::move(Apply), std::move(Texts), std::move(Design)});
}

void TTranslation::SetActiveLanguage(int Language)
{
    active_ = Language;
    for (const Row& row : rows_) {
        // Language 1 is texts[0]. A Language of 0, a negative one, or 3 on a row of two texts
        // falls back to the design text.
        const qsizetype index = Language - 1;
        const bool hasText = index >= 0 && index < row.texts.size() && !row.texts[index].isEmpty();
        const QString& text = hasText ? row.texts[index] : row.design;
        if (row.apply)
            row.apply(text);
        else
            SetText(row.control, row.property, text);
    }
}
