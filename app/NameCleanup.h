#pragma once
// The clean-up of an item name for items_ext.txt, on reusable buffers: it runs for
// every written item, so it allocates nothing once its buffers have grown.

#include "ElementsOrvo.h"

#include <string>
#include <string_view>

struct NameScratch {
    std::u16string name;  // the result
    std::u16string spare;
};

// The stored name up to its first zero unit, without leading and trailing units of U+0020 and below.
std::u16string_view TrimmedName(const TItemEntry& Item);

// Escapes the trimmed name for HTML, turns its colour codes into font tags, "|" into "!"
// and line breaks into spaces; the result is in scratch.name.
void CleanNameInto(std::u16string_view trimmed, NameScratch& scratch);

// Whether cleaning changes anything beyond the trimming.
bool NeedsCleaning(std::u16string_view trimmed);
