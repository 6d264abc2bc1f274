#include "CodePage.h"

#include "Utf8.h"

#include <iconv.h>
#include <array>
#include <cerrno>
#include <cstring>
#include <map>
#include <string>

namespace {

std::string IconvName(unsigned codePage)
{
    if (codePage == 65001)
        return "UTF-8";
    return "CP" + std::to_string(codePage);
}

// iconv descriptors are costly to open, so each thread keeps one per direction and code page.
class ConverterCache {
public:
    ~ConverterCache()
    {
        for (auto& [key, cd] : converters_)
            if (cd != invalid())
                iconv_close(cd);
    }
    iconv_t Get(unsigned codePage, bool toUnicode)
    {
        const auto key = std::make_pair(codePage, toUnicode);
        auto found = converters_.find(key);
        if (found == converters_.end()) {
            const std::string name = IconvName(codePage);
            iconv_t cd = toUnicode ? iconv_open("UTF-16LE", name.c_str()) : iconv_open(name.c_str(), "UTF-16LE");
            found = converters_.emplace(key, cd).first;
        }
        if (found->second != invalid())
            iconv(found->second, nullptr, nullptr, nullptr, nullptr);  // back to the initial shift state
        return found->second;
    }
    static iconv_t invalid() { return reinterpret_cast<iconv_t>(-1); }

private:
    std::map<std::pair<unsigned, bool>, iconv_t> converters_;
};

iconv_t Converter(unsigned codePage, bool toUnicode)
{
    thread_local ConverterCache cache;
    return cache.Get(codePage, toUnicode);
}

// Code pages whose bytes below 0x80 are plain ASCII, so those bytes need no iconv call.
bool IsAsciiCompatible(unsigned codePage)
{
    return codePage == 936 || codePage == 65001 || (codePage >= 1250 && codePage <= 1258);
}

bool IsAscii(const char* bytes, qsizetype length)
{
    for (qsizetype i = 0; i < length; ++i)
        if (static_cast<unsigned char>(bytes[i]) >= 0x80)
            return false;
    return true;
}

// Windows' code page 936 maps GBK's user-defined areas to the Private Use Area, and the
// byte 0xFF to U+F8F5; iconv's table leaves them out. Each area is a grid of lead
// and trail bytes laid out row by row from its first code.
struct UserDefinedArea {
    unsigned char firstLead, lastLead;
    unsigned char firstTrail, lastTrail;  // trail 0x7F is never used
    char16_t first;
};
constexpr UserDefinedArea Gbk936UserDefinedAreas[] = {
    {0xAA, 0xAF, 0xA1, 0xFE, 0xE000},
    {0xF8, 0xFE, 0xA1, 0xFE, 0xE234},
    {0xA1, 0xA7, 0x40, 0xA0, 0xE4C6},
};
constexpr char16_t Gbk936ByteFF = 0xF8F5;

int TrailsPerRow(const UserDefinedArea& area)
{
    const int trails = area.lastTrail - area.firstTrail + 1;
    return area.firstTrail <= 0x7F && area.lastTrail >= 0x7F ? trails - 1 : trails;
}

int TrailIndex(const UserDefinedArea& area, unsigned char trail)
{
    return trail - area.firstTrail - (area.firstTrail <= 0x7F && trail > 0x7F ? 1 : 0);
}

// The character of a two-byte code of code page 936 that iconv does not know; 0 for none.
char16_t Gbk936UserDefined(unsigned char lead, unsigned char trail)
{
    for (const UserDefinedArea& area : Gbk936UserDefinedAreas) {
        if (lead < area.firstLead || lead > area.lastLead || trail < area.firstTrail || trail > area.lastTrail ||
            trail == 0x7F)
            continue;
        return static_cast<char16_t>(area.first + (lead - area.firstLead) * TrailsPerRow(area) +
                                     TrailIndex(area, trail));
    }
    return 0;
}

// The two bytes of a Private Use Area character in code page 936; false for none.
bool Gbk936UserDefinedBytes(char16_t unit, unsigned char& lead, unsigned char& trail)
{
    for (const UserDefinedArea& area : Gbk936UserDefinedAreas) {
        const int perRow = TrailsPerRow(area);
        const int rows = area.lastLead - area.firstLead + 1;
        if (unit < area.first || unit >= area.first + perRow * rows)
            continue;
        const int offset = unit - area.first;
        lead = static_cast<unsigned char>(area.firstLead + offset / perRow);
        int index = offset % perRow;
        if (area.firstTrail + index >= 0x7F && area.firstTrail <= 0x7F)
            ++index;
        trail = static_cast<unsigned char>(area.firstTrail + index);
        return true;
    }
    return false;
}

}  // namespace

bool IsCodePageAvailable(unsigned codePage)
{
    return Converter(codePage, true) != ConverterCache::invalid();
}

QString DecodeCodePage(const char* bytes, qsizetype length, unsigned codePage)
{
    if (length <= 0)
        return {};
    if (IsAsciiCompatible(codePage) && IsAscii(bytes, length))
        return QString::fromLatin1(bytes, length);
    iconv_t cd = Converter(codePage, true);
    if (cd == ConverterCache::invalid())
        return {};

    // No code page gives more UTF-16 units than it has bytes.
    QString result(length, Qt::Uninitialized);
    char* in = const_cast<char*>(bytes);
    size_t inLeft = static_cast<size_t>(length);
    char* out = reinterpret_cast<char*>(result.data());
    size_t outLeft = static_cast<size_t>(length) * 2;
    while (inLeft > 0) {
        if (iconv(cd, &in, &inLeft, &out, &outLeft) != static_cast<size_t>(-1))
            break;
        if (errno != EILSEQ && errno != EINVAL)
            break;
        // An unmappable or cut-off sequence: one replacement character for its first
        // byte, unless code page 936 has a character that iconv lacks.
        char16_t unit = u'\uFFFD';
        std::size_t used = 1;
        const auto lead = static_cast<unsigned char>(in[0]);
        if (codePage == 936 && lead == 0xFF) {
            unit = Gbk936ByteFF;
        } else if (codePage == 936 && inLeft >= 2) {
            if (const char16_t defined = Gbk936UserDefined(lead, static_cast<unsigned char>(in[1]))) {
                unit = defined;
                used = 2;
            }
        }
        std::memcpy(out, &unit, 2);
        out += 2;
        outLeft -= 2;
        in += used;
        inLeft -= used;
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
    result.truncate((reinterpret_cast<QChar*>(out) - result.data()));
    return result;
}

QByteArray EncodeCodePage(const QString& text, unsigned codePage)
{
    if (text.isEmpty())
        return {};
    iconv_t cd = Converter(codePage, false);
    if (cd == ConverterCache::invalid())
        return {};

    // At most four bytes per UTF-16 unit in any code page iconv knows.
    QByteArray result(text.size() * 4, Qt::Uninitialized);
    char* in = reinterpret_cast<char*>(const_cast<QChar*>(text.constData()));
    size_t inLeft = static_cast<size_t>(text.size()) * 2;
    char* out = result.data();
    size_t outLeft = static_cast<size_t>(result.size());
    while (inLeft > 0) {
        if (iconv(cd, &in, &inLeft, &out, &outLeft) != static_cast<size_t>(-1))
            break;
        if (errno != EILSEQ && errno != EINVAL)
            break;
        char16_t unit;
        std::memcpy(&unit, in, 2);
        unsigned char lead = 0, trail = 0;
        if (codePage == 936 && (unit == Gbk936ByteFF || Gbk936UserDefinedBytes(unit, lead, trail))) {
            if (unit == Gbk936ByteFF) {
                *out++ = static_cast<char>(0xFF);
                --outLeft;
            } else {
                *out++ = static_cast<char>(lead);
                *out++ = static_cast<char>(trail);
                outLeft -= 2;
            }
            in += 2;
            inLeft -= 2;
            iconv(cd, nullptr, nullptr, nullptr, nullptr);
            continue;
        }
        // One "?" for the character that cannot be held: a whole surrogate pair, or one unit.
        size_t skip = 2;
        if (QChar::isHighSurrogate(unit) && inLeft >= 4) {
            char16_t next;
            std::memcpy(&next, in + 2, 2);
            if (QChar::isLowSurrogate(next))
                skip = 4;
        }
        *out++ = '?';
        --outLeft;
        in += skip;
        inLeft -= skip;
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
    // Flush any shift state the encoder holds.
    iconv(cd, nullptr, nullptr, &out, &outLeft);
    result.truncate(out - result.data());
    return result;
}

namespace {

// The first character of every two bytes in code page 936 that begin with a byte of 0x80
// or above: the character's unit and how many of the two bytes it takes. A character
// depends on its first two bytes only, so a text decodes character by character.
struct Gbk936Character {
    char16_t unit = 0;
    std::uint8_t bytes = 0;
};

class Gbk936Table {
public:
    Gbk936Table()
    {
        // Each lead byte with every trail byte and a zero byte after it, in one call: a
        // character never takes the zero byte, so the zeros mark where each group's
        // characters end.
        for (int lead = 0x80; lead <= 0xFF; ++lead) {
            QByteArray groups;
            for (int trail = 0; trail <= 0xFF; ++trail)
                groups.append(static_cast<char>(lead)).append(static_cast<char>(trail)).append('\0');
            const QString units = DecodeCodePage(groups.constData(), groups.size(), 936);
            qsizetype at = 0;
            for (int trail = 0; trail <= 0xFF; ++trail) {
                // A zero trail byte stands alone, and its group decodes as three units.
                const qsizetype end = trail == 0 ? at + 2 : units.indexOf(QChar(0), at);
                pairs_[(lead - 0x80) * 256 + trail] = {units[at].unicode(), std::uint8_t(end - at == 1 ? 2 : 1)};
                at = end + 1;
            }
            const char alone = static_cast<char>(lead);
            last_[lead - 0x80] = DecodeCodePage(&alone, 1, 936)[0].unicode();
        }
    }

    // The character at `bytes[0]` (0x80 or above), with `next` the byte after it.
    Gbk936Character At(unsigned char lead, unsigned char next) const { return pairs_[(lead - 0x80) * 256 + next]; }
    // The character of a byte of 0x80 or above that ends the text.
    char16_t Last(unsigned char lead) const { return last_[lead - 0x80]; }

private:
    std::array<Gbk936Character, 128 * 256> pairs_;
    std::array<char16_t, 128> last_;
};

std::size_t AppendCodePage936AsUtf8Until(std::string& out, const char* bytes, std::size_t length, bool goesOn)
{
    std::size_t at = 0;
    while (at < length && static_cast<unsigned char>(bytes[at]) < 0x80)
        ++at;
    out.append(bytes, at);
    if (at == length)
        return at;

    static const Gbk936Table table;
    char16_t units[256];
    std::size_t count = 0;
    while (at < length) {
        const auto byte = static_cast<unsigned char>(bytes[at]);
        if (byte < 0x80) {
            units[count++] = byte;
            ++at;
        } else if (at + 1 < length) {
            const Gbk936Character character = table.At(byte, static_cast<unsigned char>(bytes[at + 1]));
            units[count++] = character.unit;
            at += character.bytes;
        } else if (goesOn) {
            break;
        } else {
            units[count++] = table.Last(byte);
            ++at;
        }
        if (count == std::size(units)) {
            AppendUtf8(out, units, static_cast<qsizetype>(count));
            count = 0;
        }
    }
    AppendUtf8(out, units, static_cast<qsizetype>(count));
    return at;
}

}  // namespace

void AppendCodePage936AsUtf8(std::string& out, const char* bytes, std::size_t length)
{
    AppendCodePage936AsUtf8Until(out, bytes, length, false);
}

std::size_t AppendCodePage936AsUtf8Part(std::string& out, const char* bytes, std::size_t length)
{
    return AppendCodePage936AsUtf8Until(out, bytes, length, true);
}
