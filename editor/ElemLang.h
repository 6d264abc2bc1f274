#pragma once
// The editor's string table: languages from the resource ElemLangs, texts from
// ElemStrings, the active language chosen by LangIndex.

#include "StringTable.h"

#include <QString>
#include <QStringList>

#include <cstdint>

class TElemLang : public TStringTable {
public:
    // Fills WarnIdText, NoLinksText, ClassNames and EmoteTexts from the active language.
    void ChangeLanguage(TStringTable* Sender);
};

// Texts of the active language, filled by ChangeLanguage.
extern QString WarnIdText;
extern QString NoLinksText;
extern QStringList ClassNames;
extern QStringList EmoteTexts;

// The string table, made at start-up.
extern TElemLang* ElemLang;

// Builds ElemLang (replacing an earlier one) in the language at LanguageIndex (1-based)
// and fills the four text globals. Raises EError when a resource is missing or
// LanguageIndex names no language.
void LoadElemLang(std::int32_t LanguageIndex);
