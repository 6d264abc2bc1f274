#include "NameCleanup.h"

#include "HtmlText.h"

#include <algorithm>
#include <array>

namespace {

// A caret and the up to six units after it make a code; every occurrence of the code
// becomes a font tag, and a closing tag goes to the end. Each pass removes the first
// caret, so the loop ends.
void RewriteColourCodes(NameScratch& scratch)
{
    const std::size_t first = scratch.name.find(u'^');
    if (first == std::u16string::npos)
        return;
    if (scratch.name.find(u'^', first + 1) == std::u16string::npos) {
        // The only caret: its code stands once, and the tag that replaces it holds no caret.
        const std::size_t codeEnd = std::min<std::size_t>(first + 7, scratch.name.size());
        scratch.spare.assign(scratch.name, 0, first);
        scratch.spare.append(u"<font color=#");
        scratch.spare.append(scratch.name, first + 1, codeEnd - first - 1);
        scratch.spare.push_back(u'>');
        scratch.spare.append(scratch.name, codeEnd);
        scratch.spare.append(u"</font>");
        scratch.name.swap(scratch.spare);
        return;
    }
    for (std::size_t caret; (caret = scratch.name.find(u'^')) != std::u16string::npos;) {
        char16_t code[7];
        const std::size_t codeLength = std::min<std::size_t>(7, scratch.name.size() - caret);
        std::copy_n(scratch.name.begin() + static_cast<std::ptrdiff_t>(caret), codeLength, code);
        char16_t tag[20] = u"<font color=#";
        constexpr std::size_t opening = 13;
        std::copy_n(code + 1, codeLength - 1, tag + opening);
        tag[opening + codeLength - 1] = u'>';
        ReplaceAllInto(scratch.spare, scratch.name, std::u16string_view(code, codeLength),
                       std::u16string_view(tag, opening + codeLength));
        scratch.name.swap(scratch.spare);
        scratch.name += u"</font>";
    }
}

// "|" becomes "!", CR LF and a lone LF a space; a lone CR stays.
void ReplaceSeparatorsAndLineBreaks(std::u16string& name)
{
    std::size_t write = 0;
    for (std::size_t read = 0; read < name.size(); ++read) {
        char16_t unit = name[read];
        if (unit == u'|') {
            unit = u'!';
        } else if (unit == u'\n') {
            unit = u' ';
        } else if (unit == u'\r' && read + 1 < name.size() && name[read + 1] == u'\n') {
            unit = u' ';
            ++read;
        }
        name[write++] = unit;
    }
    name.resize(write);
}

}  // namespace

std::u16string_view TrimmedName(const TItemEntry& Item)
{
    const char16_t* begin = Item.name;
    const char16_t* end = std::find(std::begin(Item.name), std::end(Item.name), u'\0');
    while (begin < end && *begin <= u' ')
        ++begin;
    while (end > begin && end[-1] <= u' ')
        --end;
    return std::u16string_view(begin, static_cast<std::size_t>(end - begin));
}

bool NeedsCleaning(std::u16string_view trimmed)
{
    static constexpr std::array<bool, 128> special = [] {
        std::array<bool, 128> units{};
        for (const char unit : {'"', '&', '<', '>', '^', '|', '\r', '\n'})
            units[static_cast<std::size_t>(unit)] = true;
        return units;
    }();
    for (const char16_t unit : trimmed)
        if (unit < 128 && special[unit])
            return true;
    return false;
}

void CleanNameInto(std::u16string_view trimmed, NameScratch& scratch)
{
    scratch.name.clear();
    AppendHtmlEscaped(scratch.name, trimmed);
    RewriteColourCodes(scratch);
    ReplaceSeparatorsAndLineBreaks(scratch.name);
}
