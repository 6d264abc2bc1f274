/*
 * Tests two text helpers against tables of inputs and expected outputs. HtmlEscape changes only &,
 * <, > and the double quote, and leaves apostrophes and non-ASCII text alone. ReplaceAll replaces
 * matches from left to right and never reuses text it has inserted.
 */
#include "HtmlText.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>

namespace {

TEST(HtmlEscape, ReplacesTheFourSpecialCharactersOnly)
{
    // Text that is already escaped gets escaped again, as the "&amp;" case shows, so escaping one
    // text twice changes it.
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"<b>&", "&lt;b&gt;&amp;"},
        {"say \"hi\"", "say &quot;hi&quot;"},
        {"it's", "it's"},
        {"&amp;", "&amp;amp;"},
        {"\"\"\"\"", "&quot;&quot;&quot;&quot;"},
        {"Меч ^ff0000", "Меч ^ff0000"},
    };
    for (const auto& [text, escaped] : cases)
        EXPECT_EQ(HtmlEscape(QString::fromUtf8(text)), QString::fromUtf8(escaped)) << text;
}

TEST(ReplaceAll, ReplacesLeftToRightWithoutOverlapsOrRescanning)
{
    struct Case {
        const char *text, *pattern, *newText, *expected;
    };
    // In "aaa", the match at the start consumes two characters and the last "a" is left alone. The
    // inserted "aa" is not searched again. Matching is case-sensitive, and an empty pattern leaves
    // the text as it is.
    const Case cases[] = {
        {"aaa", "aa", "x", "xa"},
        {"ab", "a", "aa", "aab"},
        {"Abc", "a", "x", "Abc"},
        {"abc", "", "x", "abc"},
        {"", "a", "x", ""},
        {"a|b|c", "|", "", "abc"},
        {"x\r\ny\r\n", "\r\n", " ", "x y "},
        {"^12^12", "^12", "<font color=#12>", "<font color=#12><font color=#12>"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReplaceAll(QString::fromUtf8(c.text), QString::fromUtf8(c.pattern), QString::fromUtf8(c.newText)),
                  QString::fromUtf8(c.expected))
            << c.text << " / " << c.pattern;
}

}  // namespace
