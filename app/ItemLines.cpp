#include "ItemLines.h"

#include "CaseMapping.h"
#include "HugePages.h"
#include "ListFilter.h"
#include "NameCleanup.h"
#include "SeenIdSet.h"
#include "TextFileWriter.h"
#include "Utf8.h"

#include <array>
#include <charconv>

namespace {

// How the icon field treats each ASCII byte.
enum class IconByte : std::uint8_t { Copy, Upper, Special };

constexpr std::array<IconByte, 128> IconBytes = [] {
    std::array<IconByte, 128> kinds{};
    for (char c = 'A'; c <= 'Z'; ++c)
        kinds[static_cast<std::size_t>(c)] = IconByte::Upper;
    for (const char c : {'"', '&', '<', '>', '|', '\r', '\n'})
        kinds[static_cast<std::size_t>(c)] = IconByte::Special;
    return kinds;
}();

char* PutText(char* out, std::string_view text)
{
    return std::copy(text.begin(), text.end(), out);
}

// One special byte of an icon name; `at` moves past what it used.
char* PutIconSpecial(char* out, const char*& at, const char* end)
{
    switch (*at++) {
    case '"':
        return PutText(out, "&quot;");
    case '&':
        return PutText(out, "&amp;");
    case '<':
        return PutText(out, "&lt;");
    case '>':
        return PutText(out, "&gt;");
    case '|':
        *out++ = '!';
        return out;
    case '\r':
        if (at < end && *at == '\n')
            ++at;
        [[fallthrough]];
    default:  // '\n'
        *out++ = ' ';
        return out;
    }
}

// One character of two or more bytes, lower-cased unit by unit like the rest of the name.
char* PutLowerCaseCharacter(char* out, const char*& at, const char* end)
{
    const auto lead = static_cast<unsigned char>(*at);
    const std::ptrdiff_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    if (length == 4 || end - at < length) {
        // Outside the basic plane: a pair of surrogates, which lower-casing leaves alone.
        const char* stop = std::min(at + length, end);
        out = std::copy(at, stop, out);
        at = stop;
        return out;
    }
    char32_t code = length == 2 ? lead & 0x1F : lead & 0x0F;
    for (std::ptrdiff_t i = 1; i < length; ++i)
        code = (code << 6) | (static_cast<unsigned char>(at[i]) & 0x3F);
    at += length;
    const char16_t lower = LowerCaseUnit(static_cast<char16_t>(code));
    return PutUtf8(out, &lower, 1);
}

// At most this many bytes for the ID, the list number, three separators and CR LF.
constexpr std::size_t FixedLineRoom = 10 + 5 + 3 + 2;
// The lines' first buffer; see Grow.
constexpr std::size_t FirstLineBlock = std::size_t(64) << 20;
// Lines written to the file at a time, once it is open.
constexpr std::size_t WriteBlock = 1 << 20;
// An icon file name longer than this is not built into a line whole but in pieces of
// this size, with the output open, so that no line needs room for six times the name.
constexpr std::size_t IconPieceBytes = 64 << 10;
// How many items ahead the icon path is fetched into the cache; its index slot twice as far,
// the record itself four times as far.
constexpr std::size_t PrefetchDistance = 8;

}  // namespace

std::string_view IconFileName(std::string_view path)
{
    return path.substr(static_cast<std::size_t>(GamePathNameStart(path)));
}

char* PutIconField(char* out, std::string_view name)
{
    const char* at = name.data();
    const char* const end = name.data() + name.size();
    while (at < end) {
        const auto byte = static_cast<unsigned char>(*at);
        if (byte >= 0x80) {
            out = PutLowerCaseCharacter(out, at, end);
            continue;
        }
        switch (IconBytes[byte]) {
        case IconByte::Copy:
            *out++ = static_cast<char>(byte);
            ++at;
            break;
        case IconByte::Upper:
            *out++ = static_cast<char>(byte + ('a' - 'A'));
            ++at;
            break;
        case IconByte::Special:
            out = PutIconSpecial(out, at, end);
            break;
        }
    }
    return out;
}

ItemLineWriter::ItemLineWriter(const PathDictionary& paths, std::size_t expected) : paths_(&paths), seenIds_(expected)
{
}

void ItemLineWriter::BuildLines(const TItemList& ItemList, std::size_t end, std::size_t most)
{
    for (; next_ < end && size_ < most; ++next_) {
        if (next_ + 4 * PrefetchDistance < end) {
            const auto* ahead = reinterpret_cast<const char*>(&ItemList[next_ + 4 * PrefetchDistance]);
            PrefetchLine(ahead);
            PrefetchLine(ahead + sizeof(TItemEntry) - 1);
        }
        if (next_ + 2 * PrefetchDistance < end)
            paths_->PrefetchSlot(ItemList[next_ + 2 * PrefetchDistance].path_id);
        if (next_ + PrefetchDistance < end)
            paths_->PrefetchPath(ItemList[next_ + PrefetchDistance].path_id);
        if (!AddLine(ItemList[next_]))
            break;
    }
}

void ItemLineWriter::WriteFile(const TItemList& ItemList, const QString& outputFile)
{
    TextFileWriter output(outputFile);
    output_ = &output;
    try {
        while (true) {
            WriteOut();
            if (next_ == ItemList.size())
                break;
            BuildLines(ItemList, ItemList.size(), WriteBlock);
        }
    } catch (...) {
        output_ = nullptr;
        throw;
    }
    output_ = nullptr;
    output.Close();
}

void ItemLineWriter::WriteOut()
{
    output_->AppendBytes(std::string_view(bytes_.get(), size_));
    size_ = 0;
}

bool ItemLineWriter::AddLine(const TItemEntry& item)
{
    if (item.list != lastList_) {
        lastList_ = item.list;
        listAllowed_ = IsListAllowed(item.list);
    }
    if (!listAllowed_)
        return true;
    const std::optional<std::string_view> icon =
        item.path_id != 0 ? paths_->FindUtf8(item.path_id) : std::optional<std::string_view>();
    const std::string_view iconName = icon ? IconFileName(*icon) : std::string_view();
    const bool longIcon = iconName.size() > IconPieceBytes;
    if (longIcon && !output_)
        return false;
    if (!seenIds_.Insert(item.id)) {
        ++skipCount_;
        skipReport_ +=
            QStringLiteral("\r\n%1 - %2 (%3 list)")
                .arg(QString::number(static_cast<std::int32_t>(item.id)), item.Name(), QString::number(item.list));
        return true;
    }
    std::u16string_view name = TrimmedName(item);
    if (NeedsCleaning(name)) {
        CleanNameInto(name, scratch_);
        name = scratch_.name;
    }

    // Room for the longest line these fields can give.
    char* start = Room(FixedLineRoom + name.size() * Utf8BytesPerUnit + (longIcon ? 0 : IconFieldRoom(iconName)));
    char* out = start;
    out = std::to_chars(out, out + 10, item.id).ptr;
    *out++ = '|';
    out = PutUtf8(out, name.data(), static_cast<qsizetype>(name.size()));
    *out++ = '|';
    if (longIcon) {
        size_ += static_cast<std::size_t>(out - start);
        AddLongIconField(iconName);
        start = out = Room(FixedLineRoom);
    } else {
        out = PutIconField(out, iconName);
    }
    *out++ = '|';
    out = std::to_chars(out, out + 5, item.list).ptr;
    *out++ = '\r';
    *out++ = '\n';
    size_ += static_cast<std::size_t>(out - start);
    return true;
}

void ItemLineWriter::AddLongIconField(std::string_view name)
{
    while (!name.empty()) {
        // Each piece ends before a character's first byte and never between CR and LF, so
        // that the pieces give what the whole name would.
        std::size_t end = std::min(name.size(), IconPieceBytes);
        if (end < name.size()) {
            for (int back = 0; back < 3 && end > 1 && (static_cast<unsigned char>(name[end]) & 0xC0) == 0x80; ++back)
                --end;
            if (end > 1 && name[end - 1] == '\r')
                --end;
        }
        const std::string_view piece = name.substr(0, end);
        char* const start = Room(IconFieldRoom(piece));
        size_ += static_cast<std::size_t>(PutIconField(start, piece) - start);
        name.remove_prefix(end);
        if (size_ >= WriteBlock)
            WriteOut();
    }
}

void ItemLineWriter::Grow(std::size_t count)
{
    // The first block is large enough for the lines that may be kept while reading, so that
    // they are never copied; it costs only the pages that the lines fill.
    const std::size_t capacity = std::max({2 * capacity_, size_ + count, FirstLineBlock});
    auto bytes = std::make_unique_for_overwrite<char[]>(capacity);
    AdviseHugePages(bytes.get(), capacity);
    std::copy_n(bytes_.get(), size_, bytes.get());
    bytes_ = std::move(bytes);
    capacity_ = capacity;
}
