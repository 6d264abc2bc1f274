/*
 * Encodes UTF-16 as UTF-8 straight into a caller's buffer. PutUtf8 joins each valid surrogate pair
 * into one code point and turns an unpaired half into U+FFFD. AppendUtf8 grows the string by the
 * worst case of three bytes per unit, lets PutUtf8 write, then shrinks the string to the bytes
 * written.
 */
#include "Utf8.h"

char* PutUtf8(char* out, const char16_t* units, qsizetype count)
{
    const auto put = [&out](char32_t byte) { *out++ = static_cast<char>(byte); };
    for (qsizetype i = 0; i < count; ++i) {
        const char32_t unit = units[i];
        if (unit < 0x80) {
            put(unit);
            continue;
        }
        char32_t code = unit;
        if (unit >= 0xD800 && unit <= 0xDFFF) {
            const bool pairs = unit < 0xDC00 && i + 1 < count && units[i + 1] >= 0xDC00 && units[i + 1] <= 0xDFFF;
            // For example D83D DE00: 0x10000 + (0x3D << 10) + 0x200 = 0x1F600, four bytes for two
            // units.
            code = pairs ? 0x10000 + ((unit - 0xD800) << 10) + (units[++i] - 0xDC00) : 0xFFFD;
        }
        if (code < 0x800) {
            put(0xC0 | (code >> 6));
        } else if (code < 0x10000) {
            put(0xE0 | (code >> 12));
            put(0x80 | ((code >> 6) & 0x3F));
        } else {
            put(0xF0 | (code >> 18));
            put(0x80 | ((code >> 12) & 0x3F));
            put(0x80 | ((code >> 6) & 0x3F));
        }
        put(0x80 | (code & 0x3F));
    }
    return out;
}

void AppendUtf8(std::string& out, const char16_t* units, qsizetype count)
{
    const std::size_t start = out.size();
    out.resize(start + static_cast<std::size_t>(count) * Utf8BytesPerUnit);
    char* end = PutUtf8(out.data() + start, units, count);
    out.resize(static_cast<std::size_t>(end - out.data()));
}
