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
// or colon, or 0.
inline qsizetype GamePathNameStart(QStringView Path)
{
    qsizetype start = Path.size();
    while (start > 0 && Path[start - 1] != QLatin1Char('\\') && Path[start - 1] != QLatin1Char(':'))
        --start;
    return start;
}

// The same bytes as a byte string.
QByteArray ArrayToAnsiString(const std::vector<std::uint8_t>& Bytes);

// Text up to its first zero byte, converted from the Windows code page to UTF-16.
QString AnsiToWideCodePage(const QByteArray& Text, std::uint16_t CodePage);
