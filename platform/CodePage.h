#pragma once
// Conversion between Windows code pages and UTF-16, through iconv.
// Code page 936 is GBK as Windows has it (0x80 is the euro sign).

#include <QByteArray>
#include <QString>

#include <string>

// Converts all `length` bytes; bytes the code page cannot map become U+FFFD.
// An unknown code page gives an empty string.
QString DecodeCodePage(const char* bytes, qsizetype length, unsigned codePage);

// Converts the whole text; characters the code page cannot hold become "?".
// An unknown code page gives an empty byte string.
QByteArray EncodeCodePage(const QString& text, unsigned codePage);

// Appends to `out` the UTF-8 form of what DecodeCodePage gives for `length` bytes of code
// page 936, through a table built once from DecodeCodePage's own answers.
void AppendCodePage936AsUtf8(std::string& out, const char* bytes, std::size_t length);
// The same for bytes that a text goes on after: a last byte that may begin a two-byte
// character is left for the next piece. Returns how many bytes it converted.
std::size_t AppendCodePage936AsUtf8Part(std::string& out, const char* bytes, std::size_t length);

// Whether iconv knows the code page on this machine.
bool IsCodePageAvailable(unsigned codePage);
