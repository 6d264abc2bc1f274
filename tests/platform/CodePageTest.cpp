/*
 * Tests conversion between bytes and text by code page number, mostly 936. DecodeCodePage is
 * reached through Decode, and EncodeCodePage turns text back into bytes. AppendCodePage936AsUtf8
 * converts by table and must match what DecodeCodePage gives, byte sequence for byte sequence. The
 * expected values fix Windows' handling of unmapped codes, cut-off lead bytes, 0xFF and the
 * user-defined areas. An unknown code page number gives empty results. LowerCaseUnits and
 * UpperCaseUnits must map each UTF-16 unit alone.
 */
#include "CaseMapping.h"
#include "CodePage.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>

namespace {

QString Decode(const QByteArray& bytes, unsigned codePage = 936)
{
    return DecodeCodePage(bytes.constData(), bytes.size(), codePage);
}

TEST(CodePage, DecodesGbkAsWindowsDoes)
{
    struct Case {
        const char* what;
        QByteArray bytes;
        QString expected;
    };
    const Case cases[] = {
        {"ASCII stays as it is", "icons\\Sword.dds", QStringLiteral("icons\\Sword.dds")},
        {"two-byte characters give one unit each", "\xD6\xD0\xCE\xC4", QStringLiteral("中文")},
        {"0x80 is the euro sign", "\x80", QStringLiteral("€")},
        {"mixed text", "a\xD6\xD0-b", QStringLiteral("a中-b")},
        {"a code no table maps",
         "a\x81\x7F"
         "b",
         QStringLiteral("a\uFFFD\x7F"
                        "b")},
        {"0xFF as Windows has it",
         "a\xFF"
         "b",
         QStringLiteral("a\uF8F5b")},
        {"a lead byte cut off at the end", "ab\xD6", QStringLiteral("ab\uFFFD")},
        {"a zero byte is converted like any other", QByteArray("a\0b", 3), QStringLiteral("a") + QChar(0) + "b"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Decode(c.bytes), c.expected) << c.what;
}

TEST(CodePage, GbkToUtf8ByTableAgreesWithTheConversionItWasBuiltFrom)
{
    const auto agrees = [](const QByteArray& bytes) {
        // The prefix checks that AppendCodePage936AsUtf8 appends to the string rather than
        // replacing it.
        std::string utf8 = "kept|";
        AppendCodePage936AsUtf8(utf8, bytes.constData(), static_cast<std::size_t>(bytes.size()));
        return utf8 == "kept|" + Decode(bytes).toUtf8().toStdString();
    };
    // Every byte alone and every pair, cut off or followed by another character.
    for (int first = 0; first <= 0xFF; ++first) {
        // A second of -1 means the first byte alone; each case is then tried bare, before a whole
        // pair and before a lone lead byte.
        for (int second = -1; second <= 0xFF; ++second) {
            QByteArray bytes(1, static_cast<char>(first));
            if (second >= 0)
                bytes += static_cast<char>(second);
            for (const QByteArray& tail : {QByteArray(), QByteArray("\xD6\xD0"), QByteArray("\x81")})
                ASSERT_TRUE(agrees(bytes + tail)) << (bytes + tail).toHex().toStdString();
        }
    }
    // Runs of bytes that make lead and trail bytes follow each other in every way.
    std::uint32_t state = 12345;
    const QByteArray alphabet("a\\\x80\x81\xA1\xAA\xD6\xD0\xF8\xFE\xFF\x7F\x40\x00", 15);
    for (int run = 0; run < 20000; ++run) {
        QByteArray bytes;
        for (int length = 1 + run % 300; length > 0; --length) {
            // A fixed seed makes the same 20000 runs each time, of lengths 1 to 300; the explicit
            // length 15 keeps the zero bytes of the alphabet literal.
            state = state * 1103515245u + 12345u;
            bytes += alphabet[(state >> 16) % alphabet.size()];
        }
        ASSERT_TRUE(agrees(bytes)) << bytes.toHex().toStdString();
    }
}

TEST(CodePage, GbkUserDefinedAreasAreThePrivateUseArea)
{
    const std::pair<QByteArray, char16_t> corners[] = {
        {"\xAA\xA1", 0xE000}, {"\xAF\xFE", 0xE233}, {"\xF8\xA1", 0xE234}, {"\xFE\xFE", 0xE4C5},
        {"\xA1\x40", 0xE4C6}, {"\xA1\x7E", 0xE504}, {"\xA1\x80", 0xE505}, {"\xA7\xA0", 0xE765},
    };
    for (const auto& [bytes, unit] : corners) {
        // Each corner must decode to its unit and encode back to the same bytes, so the mapping
        // holds both ways.
        EXPECT_EQ(Decode(bytes), QString(QChar(unit))) << bytes.toHex().toStdString();
        EXPECT_EQ(EncodeCodePage(QString(QChar(unit)), 936), bytes) << bytes.toHex().toStdString();
    }
    EXPECT_EQ(EncodeCodePage(QStringLiteral("\uF8F5"), 936), QByteArray("\xFF"));
    // Outside the areas the Private Use Area has no code.
    EXPECT_EQ(EncodeCodePage(QStringLiteral("\uE766"), 936), QByteArray("?"));
}

TEST(CodePage, OtherCodePagesByNumber)
{
    EXPECT_EQ(Decode("\xC0\xE1", 1251), QStringLiteral("Аб"));
    // Code page 65001 decodes UTF-8 through the same function.
    EXPECT_EQ(Decode("\xD0\x96", 65001), QStringLiteral("Ж"));
    EXPECT_EQ(EncodeCodePage(QStringLiteral("Аб"), 1251), QByteArray("\xC0\xE1"));
}

TEST(CodePage, UnknownCodePageGivesEmptyText)
{
    EXPECT_FALSE(IsCodePageAvailable(4242));
    EXPECT_TRUE(Decode("abc", 4242).isEmpty());
    EXPECT_TRUE(EncodeCodePage(QStringLiteral("abc"), 4242).isEmpty());
}

TEST(CodePage, EncodesGbkWithQuestionMarksForWhatItCannotHold)
{
    EXPECT_EQ(EncodeCodePage(QStringLiteral("a中€"), 936), QByteArray("a\xD6\xD0\x80"));
    // A Thai letter and a character outside the BMP (one surrogate pair) each become one "?".
    EXPECT_EQ(EncodeCodePage(QStringLiteral("xก") + QString::fromUcs4(U"\U0001F600") + "y", 936), QByteArray("x??y"));
}

TEST(CaseMapping, MapsEachUnitAndKeepsTheLength)
{
    struct Case {
        QString text, lower, upper;
    };
    const Case cases[] = {
        {QStringLiteral("Sword.DDS"), QStringLiteral("sword.dds"), QStringLiteral("SWORD.DDS")},
        {QStringLiteral("МЕЧ Ёж"), QStringLiteral("меч ёж"), QStringLiteral("МЕЧ ЁЖ")},
        // Simple mappings only: ß would become SS under full case mapping.
        {QStringLiteral("ẞß"), QStringLiteral("ßß"), QStringLiteral("ẞß")},
        {QString::fromUcs4(U"\U00010400"), QString::fromUcs4(U"\U00010400"), QString::fromUcs4(U"\U00010400")},
    };
    for (const Case& c : cases) {
        // A character outside the BMP is a surrogate pair; each unit is mapped alone and has no
        // case, so the text stays as it was.
        EXPECT_EQ(LowerCaseUnits(c.text), c.lower) << c.text.toStdString();
        EXPECT_EQ(UpperCaseUnits(c.text), c.upper) << c.text.toStdString();
    }
}

}  // namespace
