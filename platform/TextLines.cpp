/*
 * Text helpers: line splitting that treats CR LF as one break, splitting on a set of separator
 * characters, line-break detection, and UTF-8 decoding.
 */
#include "TextLines.h"

#include <QStringDecoder>

QStringList SplitLines(const QString& Text)
{
    QStringList lines;
    qsizetype start = 0;
    while (start < Text.size()) {
        qsizetype end = start;
        while (end < Text.size() && Text[end] != QLatin1Char('\r') && Text[end] != QLatin1Char('\n'))
            ++end;
        lines.append(Text.mid(start, end - start));
        // A CR directly followed by LF is one line end, so the LF is skipped instead of opening an
        // empty line: "a\r\nb" gives "a", "b", but "a\n\nb" gives "a", "", "b".
        if (end + 1 < Text.size() && Text[end] == QLatin1Char('\r') && Text[end + 1] == QLatin1Char('\n'))
            ++end;
        start = end + 1;
    }
    return lines;
}

bool HasLineBreak(const QString& Text)
{
    return Text.contains(QLatin1Char('\r')) || Text.contains(QLatin1Char('\n'));
}

QStringList SplitText(const QString& Text, const QString& Separators)
{
    QStringList pieces;
    qsizetype start = 0;
    for (qsizetype i = 0; i < Text.size(); ++i) {
        if (Separators.contains(Text[i])) {
            pieces.append(Text.mid(start, i - start));
            start = i + 1;
        }
    }
    // Only a non-empty tail is added, so "a,b," gives "a", "b".
    if (start < Text.size())
        pieces.append(Text.mid(start));
    return pieces;
}

QString DecodeUtf8Text(const QByteArray& Bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8);  // skips a leading byte-order mark
    return decoder(Bytes);
}
