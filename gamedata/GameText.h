#pragma once
// The game's texts: the code page of its byte texts, where a path's file name begins,
// and the conversions of byte texts to UTF-16.

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <cstdint>
#include <vector>

// The texts in path.data and the byte-text fields of game records are GBK, Windows
// code page 936.
constexpr std::uint16_t GameCodePage = 936;

// Paths as the game stores them: folders end at a backslash or a colon; a forward
// slash is no separator. Where the file name begins: just after the last backslash
// or colon, or 0. For UTF-16 and UTF-8 paths alike: neither separator is part of a
// longer UTF-8 sequence.
template <typename Text>
constexpr qsizetype GamePathNameStart(const Text& Path)
{
    auto start = static_cast<qsizetype>(Path.size());
    while (start > 0 && Path[start - 1] != u'\\' && Path[start - 1] != u':')
        --start;
    return start;
}

// The same bytes as a byte string.
QByteArray ArrayToAnsiString(const std::vector<std::uint8_t>& Bytes);

// Text up to its first zero byte, converted from the Windows code page to UTF-16.
QString AnsiToWideCodePage(const QByteArray& Text, std::uint16_t CodePage);
