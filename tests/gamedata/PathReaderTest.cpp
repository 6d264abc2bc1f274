/*
 * Tests the path-file readers and the dictionary they fill. ReadPathData keeps every entry in
 * order in objects and also maps each ID to a path in data, while ReadPathDictionary fills data
 * alone and clears objects. The fixture tests write bytes built by fixture::PathFile into a
 * temporary file and read them back into one shared table, so a test can check what a failed read
 * left behind. Other tests use PathDictionary directly for growth, moves and probe counts. The
 * rest fix the errors for bad counts and lengths, the order of the sound-file callback, and how
 * code page 936 text converts.
 */
#include "ElementsOrvo.h"
#include "Errors.h"
#include "GameFileWriter.h"
#include "IdHash.h"

#include <QTemporaryDir>

#include <array>
#include <map>

#include "QtPrinters.h"

#include <gtest/gtest.h>

using fixture::PathEntry;

namespace {

// Each test gets a new temporary directory, so FileName always names a file that only this test
// writes; table outlives each Read call within a test.
class PathReader : public ::testing::Test {
protected:
    void Read(const QByteArray& bytes)
    {
        // The readers take a file name, not a buffer, so the bytes go to disk first; anything
        // ReadPathData throws reaches the test unchanged.
        fixture::WriteFile(FileName(), bytes);
        ReadPathData(FileName(), table);
    }
    QString FileName() const { return dir.filePath("path.data"); }

    QTemporaryDir dir;
    OrvoPathData table;
};

// Five entries with ID 7 twice: objects keeps all five in file order, but data keys each ID once,
// so 7 ends up mapped to the later path and there are 4 keys.
TEST_F(PathReader, ReadsEveryEntryAndMapsEachIdToItsLastPath)
{
    // The appended text lies after the declared entries, so a reader that went past them would
    // fail or change the counts below.
    Read(fixture::PathFile(1234567, {{7, fixture::Gbk("surfaces\\图标\\Sword.dds")},
                                     {-3, "neg.dds"},
                                     {0, "zero.dds"},
                                     {7, "later.dds"},
                                     {8, ""}}) +
         "trailing bytes are not read");
    EXPECT_EQ(table.time_stamp, 1234567);
    ASSERT_EQ(table.objects.size(), 5u);
    EXPECT_EQ(table.objects[0].id, 7);
    EXPECT_EQ(table.objects[0].path, QStringLiteral("surfaces\\图标\\Sword.dds"));
    EXPECT_EQ(table.objects[3].path, QStringLiteral("later.dds"));
    EXPECT_EQ(table.data.size(), 4);
    EXPECT_EQ(table.data.value(7), QStringLiteral("later.dds"));
    EXPECT_EQ(table.data.value(-3), QStringLiteral("neg.dds"));
    EXPECT_EQ(table.data.value(0), QStringLiteral("zero.dds"));
    // contains is checked first because value of an absent key is also empty; an empty path must
    // still make a key.
    ASSERT_TRUE(table.data.contains(8));
    EXPECT_TRUE(table.data.value(8).isEmpty());
}

TEST_F(PathReader, TextEndsAtItsFirstZeroByteButAllItsBytesAreConsumed)
{
    // The first length is 11: "a.dds", a zero byte, then junk. The text is cut at the zero byte,
    // but all 11 bytes must be skipped, or entry 2's ID would be read from the junk.
    Read(fixture::PathFile(0, {{1, QByteArray("a.dds\0junk\xD6", 11)}, {2, "b.dds"}}));
    ASSERT_EQ(table.objects.size(), 2u);
    EXPECT_EQ(table.objects[0].path, QStringLiteral("a.dds"));
    EXPECT_EQ(table.objects[1].id, 2);
    EXPECT_EQ(table.objects[1].path, QStringLiteral("b.dds"));
}

TEST_F(PathReader, DictionaryAloneHoldsTheSamePathsWithoutTheObjects)
{
    const QByteArray file = fixture::PathFile(5, {{7, fixture::Gbk("surfaces\\图标\\Sword.dds")},
                                                  {-3, QByteArray("a\0b", 3)},
                                                  {0, "\x81\xFF"},
                                                  {7, "later"},
                                                  {8, ""}});
    Read(file);
    OrvoPathData dictionaryOnly;
    // A stale object from earlier; ReadPathDictionary must leave objects empty, not merely append
    // nothing.
    dictionaryOnly.objects.push_back({1, "old"});
    ReadPathDictionary(FileName(), dictionaryOnly);
    EXPECT_EQ(dictionaryOnly.time_stamp, 5);
    EXPECT_TRUE(dictionaryOnly.objects.empty());
    ASSERT_EQ(dictionaryOnly.data.size(), table.data.size());
    // Each ID is looked up in both tables, so a duplicate such as 7 must resolve to the same last
    // path by both readers.
    for (const OrvoPathObject& object : table.objects)
        EXPECT_EQ(dictionaryOnly.data.value(object.id), table.data.value(object.id)) << object.id;
    // 0x81 followed by 0xFF forms no pair: the lead byte becomes U+FFFD and 0xFF alone becomes
    // U+F8F5, as in the code page tests.
    EXPECT_EQ(dictionaryOnly.data.value(0), QStringLiteral("\uFFFD\uF8F5"));
}

TEST(PathDictionary, KeepsTheLastPathOfEveryIdThroughGrowth)
{
    // Starts empty and grows many times; 0, negative and the extreme IDs are ordinary keys,
    // and an empty path is a path.
    PathDictionary dictionary;
    std::map<std::int32_t, QString> expected;
    const std::array<std::uint32_t, 4> extremes = {0, 0x7FFFFFFF, 0x80000000, 0xFFFFFFFF};
    // key restarts at 1 whenever i % 5 == 0, so the same IDs recur and later paths overwrite
    // earlier ones; the first four IDs are the extremes.
    std::uint32_t key = 1;
    for (int i = 0; i < 20000; ++i) {
        const auto id = static_cast<std::int32_t>(i < 4 ? extremes[static_cast<std::size_t>(i)] : key);
        // Every seventh path is a null QString, which must be stored and found like any other
        // path.
        const QString path = i % 7 == 0 ? QString() : QStringLiteral("icons\\Имя%1.dds").arg(i);
        dictionary.insert(id, path);
        // std::map holds one path per ID, the last one written, which is the rule the dictionary
        // must match.
        expected[id] = path;
        key = i % 5 == 0 ? 1 : key * 2654435761u + 7;  // scattered IDs with repeats
    }
    EXPECT_EQ(dictionary.size(), static_cast<qsizetype>(expected.size()));
    for (const auto& [id, path] : expected) {
        ASSERT_TRUE(dictionary.contains(id)) << id;
        EXPECT_EQ(dictionary.value(id), path) << id;
        // FindUtf8 must hold the same path encoded as UTF-8, compared here with toStdString.
        const auto utf8 = dictionary.FindUtf8(id);
        ASSERT_TRUE(utf8) << id;
        EXPECT_EQ(std::string(*utf8), path.toStdString()) << id;
    }
    for (const std::int32_t absent : {2, -2, 123456})
        EXPECT_FALSE(dictionary.contains(absent) || dictionary.FindUtf8(absent)) << absent;
}

TEST(PathDictionary, ATableMovedFromIsEmptyAndFillsAgainAndASelfMoveKeepsIt)
{
    // Filled both ways a table is filled: by insert, and as a file's entries, added and
    // then indexed.
    const auto filled = [] {
        PathDictionary table{{1, QStringLiteral("a.dds")}, {-7, QStringLiteral("装备.dds")}};
        const char gameText[] = "b.dds";
        // AddGameText takes raw bytes with their length and IndexAdded then indexes what was
        // added, the two steps a file's entries go through.
        table.AddGameText(3, gameText, 5);
        table.IndexAdded();
        return table;
    };
    // A moved-from table must report empty and must still take both insert and AddGameText with
    // IndexAdded, ending with exactly the two new entries.
    const auto expectEmptyAndUsable = [](PathDictionary& table) {
        EXPECT_EQ(table.size(), 0);
        EXPECT_TRUE(table.isEmpty());
        for (const std::int32_t id : {1, -7, 3})
            EXPECT_FALSE(table.contains(id) || table.FindUtf8(id)) << id;
        table.insert(9, QStringLiteral("c.dds"));
        const char gameText[] = "d.dds";
        table.AddGameText(1, gameText, 5);
        table.IndexAdded();
        EXPECT_EQ(table.size(), 2);
        EXPECT_EQ(table.value(9), QStringLiteral("c.dds"));
        EXPECT_EQ(table.value(1), QStringLiteral("d.dds"));
        EXPECT_FALSE(table.contains(-7));
    };
    const auto expectFilled = [](const PathDictionary& table) {
        EXPECT_EQ(table.size(), 3);
        EXPECT_EQ(table.value(1), QStringLiteral("a.dds"));
        EXPECT_EQ(table.value(-7), QStringLiteral("装备.dds"));
        EXPECT_EQ(table.value(3), QStringLiteral("b.dds"));
    };

    const struct {
        const char* name;
        bool intoFilled;  // assigned over a table that holds entries, not constructed
    } moves[] = {{"constructed", false}, {"assigned", true}};
    for (const auto& move : moves) {
        SCOPED_TRACE(move.name);
        PathDictionary source = filled();
        if (move.intoFilled) {
            PathDictionary target{{5, QStringLiteral("old.dds")}};
            // Move assignment must drop the target's own entry 5, not merge it with the moved
            // entries.
            target = std::move(source);
            expectFilled(target);
            EXPECT_FALSE(target.contains(5));
        } else {
            const PathDictionary target(std::move(source));
            expectFilled(target);
        }
        expectEmptyAndUsable(source);  // NOLINT(bugprone-use-after-move): what is tested
    }

    PathDictionary self = filled();
    PathDictionary& alias = self;
    // The move goes through a reference, so source and target are the same object at run time; all
    // three entries must survive.
    self = std::move(alias);
    expectFilled(self);
}

TEST_F(PathReader, IdsBuiltToCollideStillFindTheirSlotInAFewProbes)
{
    // 2048 IDs built to share one home under a fixed hash would make every look-up walk one
    // run of about 2048 slots: under the multiplicative hash that reduced its 32 bits by
    // scaling, IDs whose products are 0, 1, 2 ...; under the tabulation hash with a known
    // key, IDs whose hashes have their top bits zero.
    constexpr std::uint32_t Multiplier = 0x9E3779B1u;
    // Four steps give at least 80 correct bits, more than 32, so Multiplier * inverse == 1 modulo
    // 2^32.
    std::uint32_t inverse = Multiplier;  // Newton's iteration: correct to 5 * 2^k bits after k steps
    for (int step = 0; step < 4; ++step)
        inverse *= 2 - Multiplier * inverse;
    std::vector<std::int32_t> multiplicative;
    // Each ID is product * inverse, so ID * Multiplier gives back product exactly: 0, 1, 2 ...,
    // the consecutive products that a hash reducing by scaling would send to one home slot.
    for (std::uint32_t product = 0; multiplicative.size() < 2048; ++product)
        multiplicative.push_back(static_cast<std::int32_t>(product * inverse));
    // IdHash seeded with 1 acts as a hash whose key is known; keys are kept only when the hash
    // shifted right by 52 is zero.
    const IdHash known(1);
    std::vector<std::int32_t> tabulation;
    for (std::uint32_t key = 0; tabulation.size() < 2048; ++key)
        if ((known(key) >> 52) == 0)
            tabulation.push_back(static_cast<std::int32_t>(key));

    for (const auto& [hash, ids] : {std::pair{"multiplicative", multiplicative}, std::pair{"tabulation", tabulation}}) {
        std::vector<PathEntry> entries;
        for (const std::int32_t id : ids)
            entries.push_back({id, QByteArray::number(id)});
        fixture::WriteFile(FileName(), fixture::PathFile(0, entries));
        // The same table is read on each pass, so each pass's entries replace the previous pass's.
        ReadPathDictionary(FileName(), table);
        std::size_t probes = 0;
        for (const std::int32_t id : ids) {
            ASSERT_EQ(table.data.value(id), QString::number(id)) << hash;
            // ProbesToFind counts the slots a look-up examines; the sum is bounded at 6 per ID
            // below.
            probes += table.data.ProbesToFind(id);
        }
        // About 2.2 on average at this load for any IDs; a shared run gives about 1000.
        EXPECT_LE(probes, 6 * ids.size()) << hash;
    }
}

// A caller releases the table it is replacing when told the file is sound: once, before
// the new table holds anything, and never for a file that its headers refuse.
TEST_F(PathReader, TheFileIsCalledSoundOnceBeforeAnyTextAndNeverWhenItsHeadersRefuseIt)
{
    const struct {
        const char* what;
        QByteArray file;
        bool sound;
    } cases[] = {
        {"whole", fixture::PathFile(0, {{1, "a.dds"}, {2, "b.dds"}}), true},
        {"no entries", fixture::PathFile(0, {}), true},
        {"a negative count", fixture::PathFile(0, {}, -1), false},
        {"a count above its entries", fixture::PathFile(0, {{1, "a.dds"}}, 2), false},
        {"a text past the end", fixture::PathFile(0, {{1, "a.dds"}, {2, "b.dds", 99}}), false},
        {"a negative length", fixture::PathFile(0, {{1, "a.dds"}, {2, "b.dds", -1}}), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fixture::WriteFile(FileName(), c.file);
        OrvoPathData read;
        int calls = 0;
        const auto sound = [&] {
            ++calls;
            // The caller may release its old table at this moment, so no text may have been stored
            // yet.
            EXPECT_EQ(read.data.size(), 0);
        };
        if (c.sound) {
            ReadPathDictionary(FileName(), read, sound);
            EXPECT_EQ(calls, 1);
        } else {
            // Each refused file must throw before the callback runs, so a caller never releases a
            // table for a file that is then rejected.
            EXPECT_THROW(ReadPathDictionary(FileName(), read, sound), EError);
            EXPECT_EQ(calls, 0);
        }
    }
}

TEST_F(PathReader, LongTextsReadInPiecesGiveWhatTheWholeTextGives)
{
    // Texts longer than the reader's piece of 1 MiB: a two-byte character across a piece's
    // end, single-byte characters of 0x80 and above, a zero byte in a later piece.
    constexpr qsizetype Piece = 1 << 20;
    // left(Piece + 1) keeps 'a' and Piece / 2 whole pairs; the first piece then holds 'a' and an
    // odd count of pair bytes, so one pair is split across the piece's end.
    const QByteArray pairs = 'a' + QByteArray(Piece + 99, '\0').replace(QByteArray(1, '\0'), "\xD6\xD0");
    // Each byte 0x80 stands alone and gives one euro sign, so the text is Piece + 5 characters
    // long.
    QByteArray euros(Piece + 5, '\x80');
    QByteArray zeroLater(3 * Piece, 'z');
    // The zero byte sits in the second piece, so the text ends at Piece + 17 characters; the pair
    // placed after it is never decoded, though its bytes must still be skipped before entry 4.
    zeroLater[Piece + 17] = '\0';
    zeroLater.replace(2 * Piece, 2, "\xD6\xD0");
    const QByteArray file = fixture::PathFile(
        0, {{1, pairs.left(Piece + 1)}, {2, euros}, {3, zeroLater}, {4, fixture::Gbk("short\\名.dds")}});
    // Both readers read the same file, so each ID's dictionary path can be compared with the path
    // ReadPathData kept in objects.
    Read(file);
    OrvoPathData dictionaryOnly;
    ReadPathDictionary(FileName(), dictionaryOnly);
    ASSERT_EQ(dictionaryOnly.data.size(), 4);
    for (const OrvoPathObject& object : table.objects)
        EXPECT_EQ(dictionaryOnly.data.value(object.id), object.path) << object.id;
    EXPECT_EQ(dictionaryOnly.data.value(1).size(), 1 + Piece / 2);
    EXPECT_EQ(dictionaryOnly.data.value(2), QString(Piece + 5, QChar(0x20AC)));
    EXPECT_EQ(dictionaryOnly.data.value(3), QString(Piece + 17, QLatin1Char('z')));
}

TEST_F(PathReader, NoEntriesGiveAnEmptyTable)
{
    // A stale entry that a file with zero entries must not leave behind.
    table.data.insert(5, "old");
    Read(fixture::PathFile(9, {}));
    EXPECT_TRUE(table.objects.empty());
    EXPECT_TRUE(table.data.isEmpty());
}

TEST_F(PathReader, NegativeCountsAreRangeErrors)
{
    // A negative entry count is refused before any entry is stored.
    EXPECT_THROW(Read(fixture::PathFile(0, {}, -1)), ERangeError);
    EXPECT_TRUE(table.data.isEmpty());
    try {
        // Entry 1 is stored before entry 2's length of -1 is seen, so the error leaves a partly
        // filled dictionary.
        Read(fixture::PathFile(0, {{1, "one"}, PathEntry{2, "two", -1}}));
        FAIL() << "a negative text length was accepted";
    } catch (const ERangeError& error) {
        EXPECT_EQ(error.Message(), QStringLiteral("Range check error"));
    }
    EXPECT_EQ(table.data.value(1), QStringLiteral("one")) << "entries before the error stay";
}

TEST_F(PathReader, CountsAndLengthsTheFileCannotHoldAreRefused)
{
    struct Case {
        const char* what;
        QByteArray file;
        const char* where;
    };
    const QByteArray whole = fixture::PathFile(0, {{1, "one.dds"}, {2, "two.dds"}});
    // The message must name the byte count of the whole file and what was being read: the count
    // itself when 0x7FFFFFFF entries cannot fit, the entry whose length overruns, or the header
    // when 5 bytes is all there is.
    const Case cases[] = {
        {"count", fixture::PathFile(0, {{1, "x"}}, 0x7FFFFFFF), "the 2147483647 entries"},
        {"length", fixture::PathFile(0, {PathEntry{1, "x", 0x7FFFFFF0}}), "entry 1"},
        // A count the file could hold, whose first entry then claims more than is left.
        {"count before a long entry",
         fixture::PathFile(0, {PathEntry{1, "x", 0x7FFFFFF0}}, 1000) + QByteArray(8000, '\0'), "entry 1"},
        {"cut in the header", whole.left(5), "the file header"},
        {"cut in an entry", whole.left(whole.size() - 1), "entry 2"},
    };
    for (const Case& c : cases) {
        try {
            Read(c.file);
            ADD_FAILURE() << c.what << ": read";
        } catch (const EReadError& error) {
            EXPECT_TRUE(error.Message().contains(QStringLiteral("\"%1\" ends early, at byte %2: reading %3")
                                                     .arg(FileName())
                                                     .arg(c.file.size())
                                                     .arg(c.where)))
                << c.what << ": " << error.what();
        }
        // The claimed counts run up to 0x7FFFFFFF, so a capacity of at most 2 shows no room was
        // reserved for a count the file could not hold.
        EXPECT_LE(table.objects.capacity(), 2u) << c.what;
    }
}

TEST_F(PathReader, FileThatCannotBeOpenedLeavesAFreshDictionary)
{
    table.data.insert(1, "old");
    table.time_stamp = 99;
    // Opening fails before the header is read: the dictionary is emptied but time_stamp keeps its
    // old 99.
    EXPECT_THROW(ReadPathData(dir.filePath("missing"), table), EFOpenError);
    EXPECT_TRUE(table.data.isEmpty());
    EXPECT_EQ(table.time_stamp, 99);
}

TEST(GameText, ConvertsUpToTheFirstZeroByte)
{
    const std::pair<QByteArray, QString> cases[] = {
        {QByteArray(), QString()},
        {QByteArray("\0abc", 4), QString()},
        {"plain.dds", QStringLiteral("plain.dds")},
        {"\xD6\xD0", QStringLiteral("中")},
        {QByteArray("\xD6\xD0\0\xCE\xC4", 5), QStringLiteral("中")},
    };
    for (const auto& [bytes, text] : cases)
        EXPECT_EQ(AnsiToWideCodePage(bytes, 936), text) << bytes.toHex().toStdString();
    EXPECT_TRUE(AnsiToWideCodePage("abc", 4242).isEmpty()) << "a code page the system lacks";
    // ArrayToAnsiString keeps the zero byte and what follows it.
    EXPECT_EQ(ArrayToAnsiString({'a', 0, 'b'}), QByteArray("a\0b", 3));
}

}  // namespace
