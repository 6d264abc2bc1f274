#pragma once
// Text and colour helpers of the element editor.

#include "GameText.h"

#include <QByteArray>
#include <QString>

#include <cstdint>

// A Windows colour value: red in the lowest byte, then green, then blue.
using TColor = std::uint32_t;
constexpr TColor White = 0x00FFFFFF;

// The code page that byte texts without one of their own are read and written in. The
// program has no system code page of its own; taking the game's keeps its names
// readable wherever they are shown as bytes, with "?" for what GBK cannot hold.
constexpr unsigned SystemAnsiCodePage = GameCodePage;

// The text before its first U+0000, or the whole text.
QString CutAtNul(const QString& Text);

// True when every byte is a hexadecimal digit, in either case; true for an empty text.
bool IsHexString(const QByteArray& Text);

// A colour text of red, green and blue digit pairs ("ff6000") as a colour value.
// A text with a character that is no hexadecimal digit gives white; one of fewer
// than five digits raises EConvertError "'$' is not a valid integer value".
TColor HexToColor(const QString& Text);
// HexToColor without the error, for painting: false, with Colour left as it was,
// where HexToColor raises EConvertError.
bool TryHexToColor(const QString& Text, TColor& Colour);

// The text colour of an element by its quality code in ItemQuality; white when it has none.
TColor QualityColor(std::int32_t Id);

// The text up to its first U+0000 in the Windows code page; characters the code page
// cannot hold become its default character, and an unknown code page gives nothing.
QByteArray WideToAnsiCodePage(const QString& Text, std::uint16_t CodePage);
