/*
 * Tests the editor's text helpers: cutting a string at its first NUL, checking and converting hex
 * colour texts, looking up quality colours in the shared ItemQuality table, and encoding text to a
 * code page. TryHexToColor is checked against HexToColor on the same inputs, so that the two
 * converters stay in step. The quality test relies on ItemQuality being empty when it starts, and
 * empties it again at the end.
 */
#include "CodePage.h"
#include "EditorText.h"
#include "ElementOffset.h"
#include "Errors.h"
#include "QtPrinters.h"

#include <gtest/gtest.h>

namespace {

TEST(EditorText, CutAtNul)
{
    EXPECT_EQ(CutAtNul(QStringLiteral("ab") + QChar(0) + "cd"), "ab");
    EXPECT_EQ(CutAtNul(QString(QChar(0)) + "cd"), "");
    EXPECT_EQ(CutAtNul("abc"), "abc");
}

TEST(EditorText, IsHexString)
{
    // An empty text counts as hex, but a "0x" prefix, a trailing space, a sign or a non-hex letter
    // does not.
    for (const char* text : {"", "09afAF", "ff6000"})
        EXPECT_TRUE(IsHexString(text)) << text;
    for (const char* text : {"0x12", "12 ", "g0", "-1"})
        EXPECT_FALSE(IsHexString(text)) << text;
}

TEST(EditorText, HexToColor)
{
    // The first hex pair lands in the lowest byte, so "12345" reads as 0x12, 0x34 and 0x05, giving
    // 0x00053412. Pairs after the third are ignored, and invalid digits give White.
    const std::pair<const char*, TColor> cases[] = {
        {"ff0000", 0x000000FF}, {"00FF00", 0x0000FF00}, {"0000ff80", 0x00FF0000},
        {"12345", 0x00053412},  {"zz0000", White},      {"ff00ff", 0x00FF00FF},
    };
    for (const auto& [text, colour] : cases)
        EXPECT_EQ(HexToColor(QString::fromLatin1(text)), colour) << text;
    EXPECT_EQ(HexToColor(QStringLiteral("ffé000")), White);

    // Texts that are too short raise EConvertError instead of returning White.
    for (const char* text : {"ff00", ""}) {
        try {
            HexToColor(QString::fromLatin1(text));
            ADD_FAILURE() << "converted " << text;
        } catch (const EConvertError& error) {
            EXPECT_EQ(error.Message(), QStringLiteral("'$' is not a valid integer value"));
        }
    }
}

TEST(EditorText, TryHexToColorFailsExactlyWhereHexToColorRaises)
{
    const QString texts[] = {"ff0000", "00FF00", "0000ff80", "12345",  "1234",   "ff00", "f",
                             "",       "zz0000", "ffé000",   "ff 000", "$ff000", "-1",   "０００"};
    for (const QString& text : texts) {
        // Both results start with the same value, so on failure TryHexToColor must leave its
        // output untouched, just as HexToColor leaves colour unchanged.
        TColor tried = 0x00ABCDEF;
        const bool converted = TryHexToColor(text, tried);
        bool raised = false;
        TColor colour = 0x00ABCDEF;
        try {
            colour = HexToColor(text);
        } catch (const EConvertError&) {
            raised = true;
        }
        EXPECT_EQ(converted, !raised) << text.toStdString();
        EXPECT_EQ(tried, colour) << text.toStdString();
    }
}

TEST(EditorText, QualityColor)
{
    ASSERT_TRUE(ItemQuality.isEmpty());
    EXPECT_EQ(QualityColor(5), White);

    // Qualities 0, 8 and -1 fall back to White, as an unknown id such as 99 does.
    ItemQuality = {{10, 1}, {11, 4}, {12, 5}, {13, 7}, {14, 0}, {15, 8}, {16, -1}};
    const std::pair<std::int32_t, TColor> cases[] = {
        {10, 0x00FF8080}, {11, 0x000060FF}, {12, 0x00FEFFFF}, {13, 0x00AEFF00},
        {14, White},      {15, White},      {16, White},      {99, White},
    };
    for (const auto& [id, colour] : cases)
        EXPECT_EQ(QualityColor(id), colour) << id;
    ItemQuality.clear();
}

TEST(EditorText, WideToAnsiCodePage)
{
    EXPECT_EQ(WideToAnsiCodePage("", 936), QByteArray());
    EXPECT_EQ(WideToAnsiCodePage(QStringLiteral("中文"), 936), QByteArray("\xD6\xD0\xCE\xC4"));
    EXPECT_EQ(WideToAnsiCodePage(QStringLiteral("ab") + QChar(0) + "cd", 936), QByteArray("ab"));
    // A combining accent is composed with its letter where the code page has the result.
    EXPECT_EQ(WideToAnsiCodePage(QStringLiteral("e\u0301"), 1252), QByteArray("\xE9"));
    EXPECT_EQ(WideToAnsiCodePage(QStringLiteral("ก"), 936), QByteArray("?"));
    // An unknown code page gives an empty result.
    EXPECT_EQ(WideToAnsiCodePage("abc", 4242), QByteArray());
    // Only combining sequences are composed: a compatibility ideograph standing alone
    // keeps its own code.
    EXPECT_EQ(WideToAnsiCodePage(QStringLiteral("\uF92C"), 936), EncodeCodePage(QStringLiteral("\uF92C"), 936));
    EXPECT_NE(WideToAnsiCodePage(QStringLiteral("\uF92C"), 936), EncodeCodePage(QStringLiteral("\u90CE"), 936));
    // A mark that cannot be composed or held is dropped.
    EXPECT_EQ(WideToAnsiCodePage(QStringLiteral("x\u0301"), 1252), QByteArray("x"));
    // Code pages that refuse conversion flags give nothing.
    for (const int codePage : {65001, 54936, 50220})
        EXPECT_EQ(WideToAnsiCodePage("abc", static_cast<std::uint16_t>(codePage)), QByteArray()) << codePage;
}

}  // namespace
