/*
 * Picks one of a text's two languages: English for 2, Russian otherwise.
 */
#include "LanguageTexts.h"

QString InLanguage(const LanguageTexts& Texts, int Language)
{
    return QString::fromUtf16(Language == 2 ? Texts.english : Texts.russian);
}
