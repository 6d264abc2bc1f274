// The code-page and UTF-8 conversions on any bytes: code page 936 both ways, and
// UTF-16 to UTF-8 and back. A text that decodes without replacement characters
// comes back the same from its encoding.

#include "CodePage.h"
#include "ElementsOrvo.h"
#include "TextLines.h"
#include "Utf8.h"

#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));

    const QString gbk = AnsiToWideCodePage(bytes, 936);
    if (gbk.contains(QChar(0)))
        std::abort();
    if (!gbk.contains(QChar::ReplacementCharacter) && AnsiToWideCodePage(EncodeCodePage(gbk, 936), 936) != gbk)
        std::abort();
    DecodeCodePage(bytes.constData(), bytes.size(), 936);

    // Any UTF-16, lone surrogate halves included, as UTF-8: decodes to the same text
    // but for the halves, which become U+FFFD.
    const QString units(reinterpret_cast<const QChar*>(bytes.constData()), bytes.size() / 2);
    std::string utf8;
    AppendUtf8(utf8, reinterpret_cast<const char16_t*>(units.constData()), units.size());
    const QString back = DecodeUtf8Text(QByteArray::fromStdString(utf8));
    QString expected = units;
    if (expected.startsWith(QChar(0xFEFF)))
        expected.remove(0, 1);  // a leading byte-order mark is no text
    if (units.isValidUtf16() && back != expected)
        std::abort();
    return 0;
}
