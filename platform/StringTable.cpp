/*
 * Builds a per-key lookup of texts from delimited lines and serves them in a 1-based active
 * language. Changes to Strings are not seen by GetText until UpdateStrCollections runs again.
 */
#include "StringTable.h"

#include "Errors.h"

namespace {

const QChar LangDelim(0x0001);

}  // namespace

void TStringTable::UpdateStrCollections()
{
    texts_.clear();
    for (const QString& line : Strings) {
        QStringList fields = line.split(LangDelim);
        // A later line with the same key replaces the earlier one's texts.
        const QString key = fields.takeFirst();
        QStringList texts;
        for (int language = 0; language < NumOfLanguages; ++language)
            texts.append(language < fields.size() ? fields[language] : QString());
        texts_.insert(key, texts);
    }
}

QString TStringTable::LanguageName(int Language) const
{
    if (Language < 1 || Language > LangNames.size())
        throw EError(QStringLiteral("List index out of bounds (%1)").arg(Language - 1));
    return LangNames[Language - 1];
}

void TStringTable::SetLanguage(const QString& Name)
{
    const qsizetype index = LangNames.indexOf(Name);
    if (index >= 0)
        SetActiveLanguage(static_cast<int>(index) + 1);
}

void TStringTable::SetActiveLanguage(int Language)
{
    const bool changed = Language != active_;
    active_ = Language;
    // Choosing the language that is already active raises no event.
    if (changed && hasOwner_ && OnChangeLanguage)
        OnChangeLanguage(this);
}

QString TStringTable::GetText(const QString& Key) const
{
    const auto found = texts_.constFind(Key);
    // An active language outside 1 to the key's text count gives an empty text instead of failing.
    if (found == texts_.constEnd() || active_ < 1 || active_ > found->size())
        return {};
    return found->at(active_ - 1);
}
