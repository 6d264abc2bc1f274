/*
 * Checks ReadElementItems on elements.data files built by the fixture writer: which versions and
 * how many lists are read, the element-size limits, skipping of extra data, the per-list name and
 * path-ID offsets, and the errors for files that cannot be opened, end early or claim more than
 * they hold. Each test writes its bytes to a temporary folder through Read and inspects the items
 * and the recorded messages. Refusals by message return false, while range, open and read failures
 * arrive as exceptions.
 */
#include "ElementsOrvo.h"
#include "Errors.h"
#include "GameFileWriter.h"
#include "MessageRecorder.h"

#include <QTemporaryDir>

#include "QtPrinters.h"

#include <gtest/gtest.h>

#include <set>

using fixture::Item;
using fixture::List;

namespace {

class ElementReader : public ::testing::Test {
protected:
    // Reads the bytes as elements.data into `items`, recording the reader's messages.
    bool Read(const QByteArray& bytes)
    {
        fixture::WriteFile(FileName(), bytes);
        // Returns the reader's own result: false where it refused the file with a message.
        return ReadElementItems(FileName(), items, messages.Sink());
    }
    QString FileName() const { return dir.filePath("elements.data"); }

    QTemporaryDir dir;
    TItemList items;
    MessageRecorder messages;
};

std::vector<std::uint16_t> ListsOf(const TItemList& items)
{
    std::vector<std::uint16_t> lists;
    for (const TItemEntry& item : items)
        lists.push_back(item.list);
    return lists;
}

TEST_F(ElementReader, ReadsAsManyListsAsTheVersionHas)
{
    // A trailer that would be a list header of an oversized list shows that nothing after the last list is read.
    const QByteArray trailer = fixture::Bytes().Int32(100001).Int32(1).Data();
    // For each version, list 1 and that version's last list are filled, so a wrong list count
    // would lose or misplace the second record.
    for (const std::uint32_t version : {fixture::Version150, fixture::Version158, fixture::Version160}) {
        const int last = fixture::ListCount(version);
        ASSERT_TRUE(Read(
            fixture::ElementFile(version, {{1, List{{Item{1, "first"}}}}, {last, List{{Item{2, "last"}}}}}, trailer)))
            << messages.texts.join('\n').toStdString();
        EXPECT_EQ(ListsOf(items), (std::vector<std::uint16_t>{1, std::uint16_t(last)}));
        EXPECT_TRUE(messages.texts.isEmpty());
    }
    EXPECT_EQ(fixture::ListCount(fixture::Version150), 173);
}

TEST_F(ElementReader, RefusesUnknownVersionsAndEmptiesTheList)
{
    // Pre-filled items show that a refusal empties the list rather than leaving old entries.
    items.resize(3);
    for (const std::uint32_t version : {0x00000096u, 0x96000010u, 0x10000097u, 0u}) {
        messages.texts.clear();
        EXPECT_FALSE(Read(fixture::ElementFile(version, {{1, List{{Item{1, "x"}}}}})));
        EXPECT_EQ(messages.texts, QStringList{"Unknown file version"});
        EXPECT_TRUE(items.empty());
    }
}

TEST_F(ElementReader, LimitsTheElementSize)
{
    std::map<int, List> lists{{3, List{{Item{3, "kept"}}}}, {5, List{{Item{5, "big"}}}}, {6, List{{Item{6, "later"}}}}};
    // 100000 is the largest element size accepted; one more is refused.
    lists[5].elementSize = 100000;
    EXPECT_TRUE(Read(fixture::ElementFile(fixture::Version160, lists)));
    // All three lists, 5 included, are read at exactly the limit.
    EXPECT_EQ(ListsOf(items), (std::vector<std::uint16_t>{3, 5, 6}));

    lists[5].elementSize = 100001;
    EXPECT_FALSE(Read(fixture::ElementFile(fixture::Version160, lists)));
    EXPECT_EQ(messages.texts, QStringList{"Wrong elemsize 100001 on list 5"});
    EXPECT_EQ(ListsOf(items), std::vector<std::uint16_t>{3}) << "records before the refusal stay, none after";
}

TEST_F(ElementReader, RefusesRecordsTooSmallForTheirFields)
{
    struct Case {
        int list;
        std::int32_t smallest;  // the fields of the list need this many bytes
    };
    // List 4 has its path ID at 208, list 38 its name at 12, list 1 only ID and name at 4.
    for (const Case c : {Case{4, 212}, Case{38, 76}, Case{1, 68}, Case{74, 104}}) {
        std::map<int, List> lists{{c.list, List{{Item{7, "x"}}}}};
        lists[c.list].elementSize = c.smallest;
        EXPECT_TRUE(Read(fixture::ElementFile(fixture::Version160, lists))) << c.list;
        messages.texts.clear();
        // One byte too few and zero are both refused with the same message.
        for (const std::int32_t size : {c.smallest - 1, 0}) {
            lists[c.list].elementSize = size;
            EXPECT_FALSE(Read(fixture::ElementFile(fixture::Version160, lists)));
            EXPECT_EQ(messages.texts,
                      QStringList{QStringLiteral("Wrong elemsize %1 on list %2").arg(size).arg(c.list)});
            messages.texts.clear();
        }
    }
    // Without records the size does not matter.
    std::map<int, List> empty{{4, List{}}, {9, List{{Item{9, "after"}}}}};
    empty[4].elementSize = 0;
    EXPECT_TRUE(Read(fixture::ElementFile(fixture::Version160, empty)));
    EXPECT_EQ(ListsOf(items), std::vector<std::uint16_t>{9});
}

TEST_F(ElementReader, NegativeSizesAreRangeErrors)
{
    std::map<int, List> lists{{2, List{{Item{2, "kept"}}}}, {23, List{}}};
    // A negative length is no message refusal but an ERangeError thrown out of Read.
    lists[23].extraLength = -1;
    try {
        Read(fixture::ElementFile(fixture::Version160, lists));
        FAIL() << "a negative extra-data length was accepted";
    } catch (const ERangeError& error) {
        EXPECT_EQ(error.Message(), QStringLiteral("Range check error"));
    }
    // List 2, read before the error, stays.
    EXPECT_EQ(ListsOf(items), std::vector<std::uint16_t>{2});

    std::map<int, List> negativeSize{{7, List{}}};
    negativeSize[7].elementSize = -4;
    EXPECT_THROW(Read(fixture::ElementFile(fixture::Version160, negativeSize)), ERangeError);
}

TEST_F(ElementReader, EmptyListsStillHaveTheirExtraDataSkipped)
{
    std::map<int, List> lists;
    for (const int list : {13, 23, 36, 56, 62, 103}) {
        // Odd lists get a negative count, which the reader must take as no records, even lists a
        // zero count.
        lists[list].count = list % 2 == 0 ? 0 : -5;
        lists[list].items.clear();
    }
    lists[23].extraBytes = "twenty-three";
    lists[56].extraBytes = QByteArray(1000, '\x7F');
    // List 104 is read correctly only if every earlier list's extra data was skipped by its exact
    // length.
    lists[104].items = {Item{104, "after all extra data"}};
    ASSERT_TRUE(Read(fixture::ElementFile(fixture::Version160, lists)));
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].id, 104u);
    EXPECT_EQ(items[0].Name(), QStringLiteral("after all extra data"));

    // M = 0: 12 bytes after list 23, 8 after list 56.
    lists[23].extraBytes.clear();
    lists[56].extraBytes.clear();
    ASSERT_TRUE(Read(fixture::ElementFile(fixture::Version160, lists)));
    EXPECT_EQ(ListsOf(items), std::vector<std::uint16_t>{104});
}

TEST(LayoutTables, NameAndPathIdOffsetsOfEveryList)
{
    const std::map<int, std::set<int>> nameOffsets{{12, {4, 7, 10, 38, 59}}, {8, {13, 20, 22, 46, 48}}};
    const std::map<int, std::set<int>> pathIdOffsets{
        {68, {18}},
        {72, {11,  14,  15,  16,  17,  23,  43,  44,  49,  54,  55,  56,  61,  62,  66,  68,  69,  70,  73,  75,  76,
              77,  78,  81,  84,  85,  86,  87,  88,  89,  90,  91,  94,  95,  97,  98,  100, 106, 107, 109, 110, 115,
              116, 117, 121, 124, 126, 127, 128, 130, 131, 133, 134, 135, 136, 137, 144, 148, 149, 153, 154, 156, 161,
              162, 163, 166, 167, 171, 178, 179, 200, 201, 202, 203, 204, 209, 210, 212, 213, 221, 223, 226}},
        {76, {13, 48, 67, 142}},
        {80, {7, 10, 59}},
        {100, {74}},
        {104, {160}},
        {208, {4}},
    };
    // Gives the offset of the group listing the list, or the default when none does.
    const auto expected = [](const std::map<int, std::set<int>>& groups, int list, int otherwise) {
        for (const auto& [offset, lists] : groups)
            if (lists.count(list))
                return offset;
        return otherwise;
    };
    for (int list = 1; list <= MaxListCount; ++list) {
        EXPECT_EQ(ListNameOffsets[list - 1], expected(nameOffsets, list, 4)) << "name offset of list " << list;
        // -1 marks a list without a path ID.
        EXPECT_EQ(ListPathIdOffsets[list - 1], expected(pathIdOffsets, list, -1)) << "path-id offset of list " << list;
    }
}

TEST_F(ElementReader, TakesNameAndPathIdFromEachListsOffsets)
{
    // Records of each list's own size plus some, filled with 0x5A around the fields,
    // so a field read at another list's offset shows.
    std::map<int, List> lists;
    for (int list = 1; list <= MaxListCount; ++list) {
        const QString name = QStringLiteral("Имя %1").arg(list);
        lists[list].items = {Item{std::uint32_t(1000 + list), name, 5000 + list}};
        lists[list].elementSize = fixture::MinimumElementSize(list) + 16;
        lists[list].filler = '\x5A';
    }
    ASSERT_TRUE(Read(fixture::ElementFile(fixture::Version160, lists)));
    ASSERT_EQ(items.size(), std::size_t(MaxListCount));
    for (int list = 1; list <= MaxListCount; ++list) {
        const TItemEntry& item = items[list - 1];
        EXPECT_EQ(item.list, list);
        EXPECT_EQ(item.id, std::uint32_t(1000 + list));
        // The name's zero padding is part of the 64 bytes copied.
        EXPECT_EQ(item.Name(), QStringLiteral("Имя %1").arg(list)) << "list " << list;
        // Lists with no path-ID offset leave path_id at 0.
        EXPECT_EQ(item.path_id, ListPathIdOffsets[list - 1] > 0 ? 5000 + list : 0) << "list " << list;
    }
}

TEST_F(ElementReader, CopiesAllSixtyFourNameBytes)
{
    // As UTF-16 units these bytes are 'A', 'B' and a zero unit, followed by non-zero bytes 6 to 63
    // that Name must ignore but the copy must keep.
    QByteArray raw("A\0B\0\0\0", 6);
    for (int i = 6; i < 64; ++i)
        raw.append(char(i));
    Item item{42, {}, 0, raw};
    ASSERT_TRUE(Read(fixture::ElementFile(fixture::Version160, {{1, List{{item}}}})));
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(items[0].name), 64), raw);
    EXPECT_EQ(items[0].Name(), QStringLiteral("AB"));

    // A name without a zero unit uses all 32 units.
    const QString full = QString(32, QLatin1Char('w'));
    ASSERT_TRUE(Read(fixture::ElementFile(fixture::Version160, {{1, List{{Item{1, full}}}}})));
    EXPECT_EQ(items[0].Name(), full);
}

TEST_F(ElementReader, KeepsEveryRecordInFileOrderAndReplacesWhatTheListHeld)
{
    // Five stale entries are replaced, and duplicate IDs, even within one list, are all kept.
    items.resize(5);
    ASSERT_TRUE(Read(fixture::ElementFile(
        fixture::Version158, {{2, List{{Item{9, "a"}, Item{9, "b"}}}}, {4, List{{Item{9, "c", 77}, Item{1, "d"}}}}})));
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(items[0].Name() + items[1].Name() + items[2].Name() + items[3].Name(), QStringLiteral("abcd"));
    EXPECT_EQ(ListsOf(items), (std::vector<std::uint16_t>{2, 2, 4, 4}));
    // The third record, "c", carries path ID 77 since list 4 has a path-ID offset.
    EXPECT_EQ(items[2].path_id, 77);
    EXPECT_EQ(items[3].id, 1u);
}

TEST_F(ElementReader, FileThatCannotBeOpenedEmptiesTheList)
{
    items.resize(2);
    const QString missing = dir.filePath("missing.data");
    try {
        ReadElementItems(missing, items, messages.Sink());
        FAIL() << "a missing file was read";
    } catch (const EFOpenError& error) {
        EXPECT_EQ(error.Message(), QStringLiteral("Cannot open file \"%1\". No such file or directory").arg(missing));
    }
    EXPECT_TRUE(items.empty());
    EXPECT_THROW(ReadElementItems(dir.path(), items, messages.Sink()), EFOpenError) << "a folder is no file";
}

TEST_F(ElementReader, FileEndingEarlyIsRefusedWithWhereItEnds)
{
    const QByteArray whole = fixture::ElementFile(fixture::Version160, {{5, List{{Item{1, "x"}, Item{2, "y"}}}}});
    // 8 bytes of file header, four empty 8-byte list headers for lists 1 to 4, then list 5's own
    // 8-byte header: the first record starts at 48.
    const qsizetype firstRecord = 8 + 4 * 8 + 8;
    struct Case {
        qsizetype length;
        const char* where;
    };
    for (const Case c : {Case{3, "the file header"}, Case{8 + 6, "the header of list 1"},
                         Case{firstRecord + 68 + 10, "the 2 records of list 5 (68 bytes each)"}}) {
        try {
            Read(whole.left(c.length));
            ADD_FAILURE() << "read a file cut at " << c.length;
        } catch (const EReadError& error) {
            EXPECT_TRUE(error.Message().contains(
                QStringLiteral("\"%1\" ends early, at byte %2: reading ").arg(FileName()).arg(c.length)));
            // The message also names the part being read when the file ran out.
            EXPECT_TRUE(error.Message().contains(QLatin1String(c.where))) << error.what();
        }
    }
}

TEST_F(ElementReader, CountsTheFileCannotHoldAreRefusedBeforeAllocating)
{
    std::map<int, List> manyRecords{{1, List{{Item{1, "one"}}}}};
    // A count of 0x7FFFFFFF records cannot fit in the file, so it must be refused before any
    // storage is reserved.
    manyRecords[1].count = 0x7FFFFFFF;
    EXPECT_THROW(Read(fixture::ElementFile(fixture::Version160, manyRecords)), EReadError);
    // A capacity of at most 1 shows no allocation for the claimed count took place.
    EXPECT_LE(items.capacity(), 1u);

    std::map<int, List> hugeExtra{{56, List{}}};
    // The same bound holds for a huge extra-data length.
    hugeExtra[56].extraLength = 0x7FFFFFFF;
    EXPECT_THROW(Read(fixture::ElementFile(fixture::Version160, hugeExtra)), EReadError);
}

}  // namespace
