#include "EditorText.h"

#include "CodePage.h"
#include "ElementOffset.h"
#include "FormatSettings.h"

#include <array>

QString CutAtNul(const QString& Text)
{
    const qsizetype nul = Text.indexOf(QChar(0));
    return nul < 0 ? Text : Text.left(nul);
}

bool IsHexString(const QByteArray& Text)
{
    for (char byte : Text) {
        if (byte >= 'a' && byte <= 'z')
            byte = static_cast<char>(byte - 'a' + 'A');
        if (!((byte >= '0' && byte <= '9') || (byte >= 'A' && byte <= 'F')))
            return false;
    }
    return true;
}

namespace {

// A colour channel's digit pair as a number text; a missing pair reads as a bare "$",
// which is no number.
QString ChannelText(const QString& text, qsizetype first)
{
    return QLatin1Char('$') + text.mid(first, 2);
}

}  // namespace

bool TryHexToColor(const QString& Text, TColor& Colour)
{
    // Tested as the bytes of the system's ANSI code page, where no character outside
    // ASCII becomes a digit.
    if (!IsHexString(EncodeCodePage(Text, SystemAnsiCodePage))) {
        Colour = White;
        return true;
    }
    std::int32_t red = 0, green = 0, blue = 0;
    if (!TryStrToInt(ChannelText(Text, 0), red) || !TryStrToInt(ChannelText(Text, 2), green) ||
        !TryStrToInt(ChannelText(Text, 4), blue))
        return false;
    Colour = (static_cast<TColor>(red) & 0xFF) + 256 * (static_cast<TColor>(green) & 0xFF) +
             65536 * (static_cast<TColor>(blue) & 0xFF);
    return true;
}

TColor HexToColor(const QString& Text)
{
    TColor colour = White;
    if (!TryHexToColor(Text, colour)) {
        // The error of the first channel that is no number.
        for (const qsizetype first : {0, 2, 4})
            StrToInt(ChannelText(Text, first));
    }
    return colour;
}

TColor QualityColor(std::int32_t Id)
{
    static const std::array<const char*, 7> QualityColors = {"8080ff", "ffdc50", "aa32ff", "ff6000",
                                                             "fffffe", "b0b0b0", "00ffae"};
    if (ItemQuality.isEmpty())
        return White;
    const std::int32_t code = ItemQuality.value(Id, 0);
    if (code < 1 || code > 7)
        return White;
    return HexToColor(QString::fromLatin1(QualityColors[static_cast<std::size_t>(code - 1)]));
}

namespace {

// Code pages that take no conversion flags: a conversion with flags fails there.
bool RefusesConversionFlags(std::uint16_t codePage)
{
    return codePage == 42 || (codePage >= 50220 && codePage <= 50229) || codePage == 52936 || codePage == 54936 ||
           (codePage >= 57002 && codePage <= 57011) || codePage == 65000 || codePage == 65001;
}

bool IsNonSpacingMark(QChar unit)
{
    return unit.category() == QChar::Mark_NonSpacing;
}

// Each character followed by non-spacing marks is composed with them where a composed
// form exists; every other character stays as it is.
QString ComposeCombiningSequences(const QString& text)
{
    QString composed;
    composed.reserve(text.size());
    for (qsizetype at = 0; at < text.size();) {
        qsizetype end = at + 1;
        while (end < text.size() && IsNonSpacingMark(text[end]))
            ++end;
        const QString run = text.mid(at, end - at);
        composed += end - at > 1 ? run.normalized(QString::NormalizationForm_C) : run;
        at = end;
    }
    return composed;
}

}  // namespace

QByteArray WideToAnsiCodePage(const QString& Text, std::uint16_t CodePage)
{
    const QString cut = CutAtNul(Text);
    if (cut.isEmpty() || RefusesConversionFlags(CodePage))
        return {};
    // Marks left over after composing that the code page cannot hold are dropped
    // rather than replaced.
    QString kept;
    for (const QChar unit : ComposeCombiningSequences(cut)) {
        if (IsNonSpacingMark(unit) && EncodeCodePage(QString(unit), CodePage) == "?")
            continue;
        kept += unit;
    }
    return EncodeCodePage(kept, CodePage);
}
