#pragma once
// UTF-16 to UTF-8 appended to a byte buffer, without a temporary string.

#include <QtGlobal>

#include <string>

// A surrogate half without its partner becomes U+FFFD.
void AppendUtf8(std::string& out, const char16_t* units, qsizetype count);
