#pragma once
// A text of a dialog in its two languages, for texts the translator does not reach
// (messages, list items).

#include <QString>

struct LanguageTexts {
    const char16_t* russian;
    const char16_t* english;
};

// The English text for language 2, else the Russian design text.
QString InLanguage(const LanguageTexts& Texts, int Language);
