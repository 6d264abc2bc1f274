/*
 * Converts game byte texts: a byte vector to a QByteArray, and code-page text cut at its first
 * zero byte to UTF-16.
 */
#include "GameText.h"

#include "CodePage.h"

QByteArray ArrayToAnsiString(const std::vector<std::uint8_t>& Bytes)
{
    return QByteArray(reinterpret_cast<const char*>(Bytes.data()), static_cast<qsizetype>(Bytes.size()));
}

QString AnsiToWideCodePage(const QByteArray& Text, std::uint16_t CodePage)
{
    const qsizetype zero = Text.indexOf('\0');
    return DecodeCodePage(Text.constData(), zero < 0 ? Text.size() : zero, CodePage);
}
