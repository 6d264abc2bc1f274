#pragma once
// A window's translation table: the languages in order (1-based), and one row of
// texts per caption: the window's own (control name empty) or a control's "text".
// The design texts show until a caller picks a language; a language without a
// text in a row shows the design text of that row.

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class QWidget;

class TTranslation {
public:
    TTranslation(QWidget* Form, QStringList Languages);

    // Texts in the order of the languages; an empty one means no text. Property names
    // the control's text to translate: its "text" by default, or e.g. its "toolTip".
    void AddRow(const QString& ControlName, QStringList Texts, const char* Property = "text");

    // A text that no widget property holds, such as a column caption: Apply puts it in
    // place, Design is the text it has before any switch.
    void AddRow(QStringList Texts, std::function<void(const QString&)> Apply, QString Design);

    const QStringList& Languages() const { return languages_; }
    int ActiveLanguage() const { return active_; }
    // Applies the texts of that language; a number outside the list shows the design texts.
    void SetActiveLanguage(int Language);

private:
    struct Row {
        QString control;
        const char* property;
        std::function<void(const QString&)> apply;  // set for rows that no property holds
        QStringList texts;
        QString design;  // the text as the window had it before any switch
    };

    QString CurrentText(const QString& control, const char* property) const;
    void SetText(const QString& control, const char* property, const QString& text) const;

    QWidget* form_;
    QStringList languages_;
    std::vector<Row> rows_;
    int active_ = 0;
};
