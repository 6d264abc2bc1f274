#pragma once
// UTF-16 to UTF-8 appended to a byte buffer, without a temporary string.

#include <QtGlobal>

#include <string>

// At most this many bytes per UTF-16 unit: a surrogate pair gives four bytes for two units.
constexpr std::size_t Utf8BytesPerUnit = 3;

// Writes the UTF-8 form of `count` units at `out`, which has room for Utf8BytesPerUnit
// bytes per unit, and returns the end. A surrogate half without its partner becomes U+FFFD.
char* PutUtf8(char* out, const char16_t* units, qsizetype count);

// The same, appended to `out`.
void AppendUtf8(std::string& out, const char16_t* units, qsizetype count);
