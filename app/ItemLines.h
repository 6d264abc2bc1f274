#pragma once
// The lines of items_ext.txt: one per element of an accepted list whose ID was not
// written before, each assembled in one buffer and appended to the file at once.

#include "ElementsOrvo.h"

#include <QString>

#include <cstdint>
#include <string_view>
#include <utility>

// The icon field for an icon path in UTF-8: the file name after the last backslash or
// colon, lower case, written at `out` (room for IconFieldRoom bytes) up to the returned end.
// It can neither end the line nor add a field or markup: the four HTML special characters
// become entities and "|" becomes "!", as in names; CR LF, a lone LF and a lone CR each
// become one space.
char* PutIconField(char* out, std::string_view path);
constexpr std::size_t IconFieldRoom(std::string_view path)
{
    return path.size() * 6;  // the longest entity, &quot;, for one byte
}

// Writes the lines of ItemList to outputFile, with icon names from `paths`; returns the
// number of skipped elements and the skip report.
std::pair<std::int32_t, QString> WriteItemLines(const TItemList& ItemList, const PathDictionary& paths,
                                                const QString& outputFile);
