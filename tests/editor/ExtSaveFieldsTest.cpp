// The texts of the save-by-field export made from record bytes.

#include "ExtSaveFields.h"
#include "ExtSaveRecords.h"
#include "FormatSettings.h"
#include "QtPrinters.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

class ExtSaveFieldsTest : public testing::Test {
protected:
    // Float texts take the process-wide decimal separator, so every test first sets it to a comma.
    void SetUp() override { SetDecimalSeparator(QLatin1Char(',')); }
};

TEST_F(ExtSaveFieldsTest, NumbersByTypeCode)
{
    struct Case {
        std::int32_t type;
        std::uint32_t word;
        const char* text;
    };
    // Type 0 reads the four bytes as a signed int and type 2 as unsigned. 0xFFFFFFFF gives "-1"
    // under type 0 and "4294967295" under type 2; 0x80000000 is the signed minimum.
    const Case cases[] = {
        {0, 0xFFFFFFFF, "-1"}, {0, 0x80000000, "-2147483648"}, {0, 123, "123"}, {2, 0xFFFFFFFF, "4294967295"},
        {2, 123, "123"},
    };
    for (const Case& c : cases) {
        // Word writes the value little-endian into a zeroed buffer of four bytes, the size of one
        // field.
        const RecordBytes field = RecordBytes(4).Word(0, c.word);
        EXPECT_EQ(FieldValueText(field.Data(), c.type), QString::fromLatin1(c.text)) << c.type << " " << c.word;
    }
}

TEST_F(ExtSaveFieldsTest, FloatsKeepOneToSixDecimalsWithTheProcessSeparator)
{
    struct Case {
        float value;
        const char* text;
    };
    // A float prints with between one and six decimals. 2.0f keeps a single "0"; 1/3 is cut to six
    // digits; 123456.703125f is exact in a float, so all six digits show; and -0.0000001f rounds
    // to zero and loses its sign, giving "0,0".
    const Case cases[] = {
        {2.0f, "2,0"},
        {0.1f, "0,1"},
        {0.5f, "0,5"},
        {1.0f / 3.0f, "0,333333"},
        {123456.703125f, "123456,703125"},
        {-1.25f, "-1,25"},
        {-0.0000001f, "0,0"},
        {1.0e9f, "1000000000,0"},
    };
    for (const Case& c : cases) {
        const RecordBytes field = RecordBytes(4).Float(0, c.value);
        EXPECT_EQ(FieldValueText(field.Data(), 1), QString::fromLatin1(c.text)) << c.value;
    }
}

TEST_F(ExtSaveFieldsTest, WideTextsEndAtTheirFirstZeroOrFillTheField)
{
    struct Case {
        std::int32_t type;
        int units;
    };
    // Type codes 4, 16, 64 and 512 are UTF-16 fields of 16, 16, 32 and 256 units.
    for (const Case c : {Case{4, 16}, Case{16, 16}, Case{64, 32}, Case{512, 256}}) {
        // One unit more than the field holds: it must not be read.
        const QString full = QString(c.units, QChar(u'Ж')) + QLatin1Char('X');
        const RecordBytes filled = RecordBytes(1024).Wide(0, full);
        EXPECT_EQ(FieldValueText(filled.Data(), c.type), full.left(c.units)) << c.type;

        // "ab" fills units 0 and 1, unit 2 (bytes 4 and 5) stays zero, and "cd" starts at byte 6.
        // The read stops at that zero, so "cd" never appears.
        const RecordBytes cut = RecordBytes(1024).Wide(0, QStringLiteral("ab")).Wide(6, QStringLiteral("cd"));
        EXPECT_EQ(FieldValueText(cut.Data(), c.type), QStringLiteral("ab")) << c.type;
    }
}

TEST_F(ExtSaveFieldsTest, GbkTextsEndAtTheirFirstZeroOrFillTheField)
{
    // Types 32 and 128 are GBK byte fields of 32 and 128 bytes. The Chinese text checks that
    // two-byte GBK characters decode back to the same string.
    for (const auto& [type, bytes] : {std::pair{32, 32}, std::pair{128, 128}}) {
        const QString full = QString(bytes, QLatin1Char('a')) + QLatin1Char('b');
        EXPECT_EQ(FieldValueText(RecordBytes(256).Gbk(0, full).Data(), type), full.left(bytes)) << type;
        EXPECT_EQ(FieldValueText(RecordBytes(256).Gbk(0, QStringLiteral("装备")).Data(), type), QStringLiteral("装备"));
        // Writing at offset 1 leaves byte 0 zero, which ends the text before it starts.
        EXPECT_EQ(FieldValueText(RecordBytes(256).Gbk(1, QStringLiteral("abc")).Data(), type), QString()) << type;
    }
}

TEST_F(ExtSaveFieldsTest, TypeCodesOutsideTheTableGiveNoText)
{
    // The buffer's leading bytes are nonzero, so an empty result here comes from the type code and
    // not from an early zero. The codes include negatives and the int32 minimum.
    const RecordBytes field = RecordBytes(512).Word(0, 0x00410041);
    for (const std::int32_t type : {3, 8, 256, 1024, -1, std::numeric_limits<std::int32_t>::min()})
        EXPECT_EQ(FieldValueText(field.Data(), type), QString()) << type;
}

TEST_F(ExtSaveFieldsTest, FolderPartEndsAtTheLastBackslashOrColon)
{
    // Backslash and colon both count, and whichever comes last wins: "a\\b:c" cuts after the
    // colon, "a:b\\c" after the backslash. A forward slash does not count, so "a/b/c" has no
    // folder part.
    const std::pair<const char*, const char*> cases[] = {
        {"a\\b\\c.dds", "a\\b\\"}, {"x.dds", ""},       {"d:x.dds", "d:"}, {"d:\\x\\", "d:\\x\\"},
        {"a\\b:c", "a\\b:"},       {"a:b\\c", "a:b\\"}, {"", ""},          {"a/b/c", ""},
    };
    for (const auto& [value, folder] : cases)
        EXPECT_EQ(FolderPart(QString::fromLatin1(value)), QString::fromLatin1(folder)) << value;
}

TEST_F(ExtSaveFieldsTest, ListSevenGivesTheFemaleThenTheMaleFolder)
{
    // The appearance name sits at offset 76. List 7 gives the female folder, then the male one,
    // each followed by the name.
    const RecordBytes named = RecordBytes().Gbk(76, QStringLiteral("abc"));
    EXPECT_EQ(AppearanceFolderLines(named.Data(), 7, true),
              (QStringList{QStringLiteral("models\\players\\装备\\女\\abc"),
                           QStringLiteral("models\\players\\装备\\男\\abc")}));

    // Writing at 77 leaves byte 76 zero, so the name is empty. With false the bare folders appear;
    // with true there are no lines, so true drops records without a name.
    const RecordBytes unnamed = RecordBytes().Gbk(77, QStringLiteral("hidden"));
    EXPECT_EQ(
        AppearanceFolderLines(unnamed.Data(), 7, false),
        (QStringList{QStringLiteral("models\\players\\装备\\女\\"), QStringLiteral("models\\players\\装备\\男\\")}));
    EXPECT_EQ(AppearanceFolderLines(unnamed.Data(), 7, true), QStringList());

    // The name field is 32 bytes; what follows it is not part of the name.
    const QString full = QString(32, QLatin1Char('n'));
    // Thirty-four bytes are written at 76; only the first 32 'n's become the name.
    const RecordBytes filled = RecordBytes().Gbk(76, full + QStringLiteral("zz"));
    EXPECT_EQ(AppearanceFolderLines(filled.Data(), 7, true).value(0),
              QStringLiteral("models\\players\\装备\\女\\") + full);
}

TEST_F(ExtSaveFieldsTest, ListEightyFourChoosesTheFolderByBodyType)
{
    // The body-type word at 388 chooses the folder: 1 gives the female folder, while 0, 2 and
    // 0x101 give the male one. Since 0x101 does not count as 1, the whole word is compared, not
    // its low byte.
    const std::pair<std::uint32_t, const char16_t*> cases[] = {
        {1, u"models\\players\\装备\\女\\Ф"},
        {0, u"models\\players\\装备\\男\\Ф"},
        {2, u"models\\players\\装备\\男\\Ф"},
        {0x101, u"models\\players\\装备\\男\\Ф"},
    };
    for (const auto& [bodyType, line] : cases) {
        const RecordBytes record = RecordBytes().Gbk(76, QStringLiteral("Ф")).Word(388, bodyType);
        EXPECT_EQ(AppearanceFolderLines(record.Data(), 84, true), QStringList{QString::fromUtf16(line)}) << bodyType;
    }
    // A record without a name behaves as with list 7: false gives the bare folder, true gives
    // nothing.
    EXPECT_EQ(AppearanceFolderLines(RecordBytes().Word(388, 1).Data(), 84, false),
              QStringList{QStringLiteral("models\\players\\装备\\女\\")});
    EXPECT_EQ(AppearanceFolderLines(RecordBytes().Word(388, 1).Data(), 84, true), QStringList());
}

TEST_F(ExtSaveFieldsTest, OtherListsHaveNoAppearanceFolders)
{
    // Even with a name and a body type present, lists other than 7 and 84 give no lines.
    const RecordBytes record = RecordBytes().Gbk(76, QStringLiteral("abc")).Word(388, 1);
    for (const std::int32_t list : {0, 5, 6, 8, 83, 85})
        EXPECT_EQ(AppearanceFolderLines(record.Data(), list, false), QStringList()) << list;
}

}  // namespace
