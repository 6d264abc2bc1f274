#pragma once
// The editor's string table: languages from the resource ElemLangs, texts from
// ElemStrings, the active language chosen by LangIndex.

#include "StringTable.h"

class TElemLang : public TStringTable {
public:
    // Fills WarnIdText, NoLinksText, ClassNames and EmoteTexts from the active language.
    void ChangeLanguage(TStringTable* Sender);
};

// Builds ElemLang (replacing an earlier one) and fills the four text globals.
// Raises EError when a resource is missing or LangIndex names no language.
void CreateElemLang();
