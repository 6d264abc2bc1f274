/*
 * Escaping and replacing both build their results in std::u16string buffers. The QString wrappers
 * read the argument's UTF-16 units through a string view, call the buffer functions, and turn the
 * result back into a QString.
 */
#include "HtmlText.h"

#include <algorithm>

namespace {

std::u16string_view View(const QString& text)
{
    return std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size()));
}

QString ToQString(const std::u16string& text)
{
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

void AppendHtmlEscaped(std::u16string& out, std::u16string_view text)
{
    const auto special = [](char16_t unit) { return unit == u'"' || unit == u'&' || unit == u'<' || unit == u'>'; };
    // Text without any special character is appended in one piece, which skips the switch for each
    // unit.
    if (std::none_of(text.begin(), text.end(), special)) {
        out.append(text);
        return;
    }
    for (const char16_t unit : text) {
        switch (unit) {
        case u'"':
            out += u"&quot;";
            break;
        case u'&':
            out += u"&amp;";
            break;
        case u'<':
            out += u"&lt;";
            break;
        case u'>':
            out += u"&gt;";
            break;
        default:
            out += unit;
        }
    }
}

void ReplaceAllInto(std::u16string& out, std::u16string_view text, std::u16string_view pattern,
                    std::u16string_view newText)
{
    out.clear();
    // An empty pattern would match at every position and never advance, so the text is copied
    // unchanged.
    if (pattern.empty()) {
        out.append(text);
        return;
    }
    std::size_t rest = 0;
    // The search resumes after each match, so "aaa" with the pattern "aa" is replaced once and
    // keeps its last "a".
    for (std::size_t found; (found = text.find(pattern, rest)) != std::u16string_view::npos;
         rest = found + pattern.size()) {
        out.append(text.substr(rest, found - rest));
        out.append(newText);
    }
    out.append(text.substr(rest));
}

QString HtmlEscape(const QString& Text)
{
    std::u16string escaped;
    // Six units per input unit covers "&quot;", so the buffer never has to grow while escaping.
    escaped.reserve(static_cast<std::size_t>(Text.size()) * 6);  // the longest entity
    AppendHtmlEscaped(escaped, View(Text));
    return ToQString(escaped);
}

QString ReplaceAll(const QString& Text, const QString& Pattern, const QString& NewText)
{
    if (Pattern.isEmpty())
        return Text;
    std::u16string replaced;
    ReplaceAllInto(replaced, View(Text), View(Pattern), View(NewText));
    return ToQString(replaced);
}
