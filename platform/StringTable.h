#pragma once
// A string table in several languages: lines of a key and one text per language,
// fields separated by U+0001, looked up by key in the active language.

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>

class TStringTable {
public:
    // Only a table with an owner announces a change of its active language.
    explicit TStringTable(bool HasOwner = false) : hasOwner_(HasOwner) {}
    virtual ~TStringTable() = default;

    QStringList LangNames;
    int NumOfLanguages = 1;
    QStringList Strings;
    std::function<void(TStringTable* Sender)> OnChangeLanguage;

    // Indexes Strings: the text before the first U+0001 is the key, the next
    // NumOfLanguages fields its texts (a missing field is an empty text).
    void UpdateStrCollections();

    // Chooses the language by name: its 1-based position in LangNames becomes active.
    void SetLanguage(const QString& Name);
    void SetActiveLanguage(int Language);
    int ActiveLanguage() const { return active_; }
    // The name of the language at a 1-based position; raises EError when there is none.
    QString LanguageName(int Language) const;

    // The key's text in the active language; empty for an unknown key, and no other
    // language stands in for an empty text.
    QString GetText(const QString& Key) const;

private:
    bool hasOwner_;
    int active_ = 1;
    QHash<QString, QStringList> texts_;
};
