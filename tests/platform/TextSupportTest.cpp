/*
 * Checks the shared text helpers on fixed inputs: splitting into lines and pieces, byte decoding,
 * window message numbering, the error for a missing resource, and the string table, whose fields
 * are filled directly and indexed before any lookup.
 */
#include "Errors.h"
#include "QtPrinters.h"
#include "Resources.h"
#include "StringTable.h"
#include "TextLines.h"
#include "WindowMessages.h"

#include <gtest/gtest.h>

namespace {

TEST(TextLines, SplitsLinesAndTexts)
{
    // CRLF, LF and a lone CR each end a line, and a final terminator adds no empty line after it.
    EXPECT_EQ(SplitLines("a\r\nb\nc\rd\r\n"), (QStringList{"a", "b", "c", "d"}));
    EXPECT_EQ(SplitLines("a\r\n\r\nb"), (QStringList{"a", "", "b"}));
    EXPECT_EQ(SplitLines(""), QStringList());

    // Leading and inner empty pieces are kept but a trailing one is dropped, so "," gives one
    // empty piece and "a," just "a".
    const std::pair<const char*, QStringList> pieces[] = {
        {",a", {"", "a"}}, {"a,,b", {"a", "", "b"}}, {"a,", {"a"}}, {"", {}}, {"a b", {"a b"}}, {",", {""}},
    };
    for (const auto& [text, expected] : pieces)
        EXPECT_EQ(SplitText(QString::fromLatin1(text), ","), expected) << text;

    // The two inputs differ only in three leading bytes, which must be skipped rather than
    // decoded.
    EXPECT_EQ(DecodeUtf8Text("\xEF\xBB\xBF\xD0\x96"), QStringLiteral("Ж"));
    EXPECT_EQ(DecodeUtf8Text("\xD0\x96"), QStringLiteral("Ж"));
}

TEST(WindowMessages, NumbersFromC000OnePerName)
{
    const std::uint32_t first = RegisterWindowMessage(QStringLiteral("TEST_FIRST_MESSAGE"));
    EXPECT_GE(first, 0xC000u);
    // Each new name takes the next number, and names match regardless of case.
    EXPECT_EQ(RegisterWindowMessage(QStringLiteral("TEST_SECOND_MESSAGE")), first + 1);
    EXPECT_EQ(RegisterWindowMessage(QStringLiteral("TEST_FIRST_MESSAGE")), first);
    EXPECT_EQ(RegisterWindowMessage(QStringLiteral("test_first_message")), first);
}

TEST(Resources, MissingResourceIsAnError)
{
    try {
        ResourceBytes(QStringLiteral("NoSuchResource"));
        FAIL() << "found a missing resource";
    } catch (const EError& error) {
        EXPECT_EQ(error.Message(), QStringLiteral("Resource NoSuchResource not found"));
    }
}

TEST(StringTable, LooksUpTheActiveLanguageAndAnnouncesChangesOnlyWithAnOwner)
{
    for (const bool owned : {false, true}) {
        TStringTable table(owned);
        table.LangNames = {"One", "Two", "Three"};
        table.NumOfLanguages = 3;
        // Each string is a key, then one text per language, parted by \x01; "Short" holds only the
        // first language's text.
        table.Strings = {QStringLiteral("Key\x01"
                                        "eins\x01"
                                        "zwei\x01"
                                        "drei"),
                         QStringLiteral("Short\x01"
                                        "only")};
        table.UpdateStrCollections();
        int announced = 0;
        table.OnChangeLanguage = [&announced](TStringTable*) { ++announced; };

        table.SetLanguage("Two");
        // Language numbers count from 1, so the second name gives 2.
        EXPECT_EQ(table.ActiveLanguage(), 2);
        EXPECT_EQ(table.GetText("Key"), "zwei");
        EXPECT_EQ(table.GetText("Short"), "") << "no fallback to the first language";
        EXPECT_EQ(table.GetText("key"), "") << "keys are spelled as written";
        EXPECT_EQ(table.GetText("Missing"), "");
        table.SetActiveLanguage(2);
        // Over both calls to the same language an owned table announces once, an unowned one
        // never.
        EXPECT_EQ(announced, owned ? 1 : 0);

        EXPECT_EQ(table.LanguageName(3), "Three");
        try {
            table.LanguageName(4);
            ADD_FAILURE() << "language 4 of 3";
        } catch (const EError& error) {
            // The message holds the zero-based list index, 3 for language 4.
            EXPECT_EQ(error.Message(), QStringLiteral("List index out of bounds (3)"));
        }
    }
}

}  // namespace
