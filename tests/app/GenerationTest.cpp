/*
 * Runs GenerateItemNameList end to end on fixture-built elements.data and path.data files in a
 * temporary folder, then checks the bytes of items_ext.txt and the messages that reach the
 * recorder's sink. The fixture writes a path file before each test, and each test writes its
 * element file through WriteElements before calling Run. The cases cover which lists are written,
 * how names and icon names are cleaned, and repeated-ID reports. They also cover the order of
 * input checks, read and write failures, and that one run's IDs do not carry into the next.
 */
#include "Errors.h"
#include "FileTraps.h"
#include "GameFileWriter.h"
#include "ItemNames.h"
#include "MessageRecorder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "QtPrinters.h"

#include <gtest/gtest.h>

#include <cerrno>

using fixture::Item;
using fixture::List;

namespace {

// Start of the single message a successful run sends; the output folder follows it as passed.
const QString Saved = QStringLiteral("Файл сохранен в папке ");
// Follows the folder in the same message: the number of repeated IDs, then one CR LF line per
// repeat.
const QString Skipped = QStringLiteral("\r\nПропущено дабл ID: ");

// Each test gets a fresh temporary folder; itemList and pathData live as long as the test, so
// repeated Run calls share them.
class Generation : public ::testing::Test {
protected:
    Generation()
    {
        QDir(dir.path()).mkdir("out");
        // Icon 10 sits under folders and has an upper-case extension, icon 11 has no folder;
        // results show sword.dds and axe.dds.
        fixture::WriteFile(PathFile(), fixture::PathFile(0, {{10, "icons\\weapons\\Sword.DDS"}, {11, "Axe.dds"}}));
    }
    QString ElemFile() const { return dir.filePath("elements.data"); }
    QString PathFile() const { return dir.filePath("path.data"); }
    QString OutFolder() const { return dir.filePath("out") + "/"; }
    QString OutFile() const { return OutFolder() + "items_ext.txt"; }

    void WriteElements(const std::map<int, List>& lists)
    {
        fixture::WriteFile(ElemFile(), fixture::ElementFile(fixture::Version160, lists));
    }
    void Run(const QString& elemFile, const QString& pathFile)
    {
        GenerateItemNameList(elemFile, pathFile, OutFolder(), itemList, pathData, messages.Sink());
    }
    void Run() { Run(ElemFile(), PathFile()); }
    QByteArray Output() const { return fixture::ReadFile(OutFile()); }

    QTemporaryDir dir;
    TItemList itemList;
    OrvoPathData pathData;
    MessageRecorder messages;
};

TEST_F(Generation, WritesOneLinePerNewIdOfAnAcceptedList)
{
    // Lists 1, 3 and 230 are refused, so their IDs are neither written nor counted as seen: 500
    // and 0 still come out as new later.
    WriteElements({
        {1, List{{Item{500, "rejected first"}, Item{7, "in a rejected list only"}}}},
        {3, List{{Item{0, "zero in a rejected list"}}}},
        {4, List{{Item{12345, "^ff0000Red Sword", 10}, Item{500, "accepted after a rejected list"}}}},
        {7, List{{Item{12345, " ^ff0000Dup ", 10}, Item{4294967295u, "Max"}, Item{4294967295u, "Max again"}}}},
        {39, List{{Item{3, "<b>&\"x\"|y\r\nz", 11}}}},  // list 39 has no icon path
        {95, List{{Item{4, "", 11}}}},
        {226, List{{Item{6, "no such path", 99}, Item{0, "zero"}, Item{0, "zero again"}}}},
        {230, List{{Item{5, "last list is rejected"}}}},
    });
    Run();
    // Each line is ID, cleaned name, icon file name and list number joined by | and ended by CR
    // LF, in list and item order; an unknown path ID such as 99 leaves the icon field empty.
    EXPECT_EQ(Output(), QByteArray("12345|<font color=#ff0000>Red Sword</font>|sword.dds|4\r\n"
                                   "500|accepted after a rejected list||4\r\n"
                                   "4294967295|Max||7\r\n"
                                   "3|&lt;b&gt;&amp;&quot;x&quot;!y z||39\r\n"
                                   "4||axe.dds|95\r\n"
                                   "6|no such path||226\r\n"
                                   "0|zero||226\r\n"));
    // Three repeats are counted, each shown as ID - stored name (list number), the name uncleaned
    // with its spaces, and 4294967295 printed as -1.
    EXPECT_EQ(messages.texts, QStringList{Saved + OutFolder() + Skipped + "3" + "\r\n12345 -  ^ff0000Dup  (7 list)" +
                                          "\r\n-1 - Max again (7 list)" + "\r\n0 - zero again (226 list)"});
}

TEST_F(Generation, EachCharacterThatNeedsCleaningIsCleanedInTheFile)
{
    // One special character per name, so that no name is cleaned for another's sake.
    const std::pair<const char*, const char*> names[] = {
        {"a\"b", "a&quot;b"},
        {"a&b", "a&amp;b"},
        {"a<b", "a&lt;b"},
        {"a>b", "a&gt;b"},
        {"a^b", "a<font color=#b></font>"},
        {"a|b", "a!b"},
        {"a\nb", "a b"},
        {"a\r\nb", "a b"},
        {"a\rb", "a\rb"},
        {" \tplain\x01", "plain"},
    };
    List list;
    QByteArray expected;
    std::uint32_t id = 0;
    for (const auto& [stored, cleaned] : names) {
        list.items.push_back(Item{++id, QString::fromUtf8(stored)});
        // IDs count up from 1 in list 4, which is accepted; the items carry no icon, so each icon
        // field stays empty.
        expected += QByteArray::number(id) + "|" + cleaned + "||4\r\n";
    }
    WriteElements({{4, list}});
    Run();
    // A lone CR stays in a name, unlike in an icon name, while edge spaces, tabs and control
    // characters are trimmed.
    EXPECT_EQ(Output(), expected);
}

TEST_F(Generation, IconNamesCannotForgeLinesFieldsOrMarkup)
{
    // Escaped and separated as names are, and no CR or LF survives: a lone CR, which some
    // readers take for a line end, becomes a space too. A tab breaks nothing and stays.
    const std::pair<QByteArray, const char*> icons[] = {
        {"icons\\a|b\r\n999|<script>x</script>|evil.dds|4", "a!b 999!&lt;script&gt;x&lt;/script&gt;!evil.dds!4"},
        {"x\\\"Q\"&amp;.dds", "&quot;q&quot;&amp;amp;.dds"},
        {"a\rb\nc\r\nd\r\r\ne\n\r", "a b c d  e  "},
        {"icons\\a\tb.dds", "a\tb.dds"},
        {"icons\\it's & fine.dds", "it's &amp; fine.dds"},
        {"Surfaces\\IconSet\\Weapon_Sword-01.DDS", "weapon_sword-01.dds"},  // real names stay as they were
        {fixture::Gbk("图标\\МЕЧ_中.Dds"), "меч_中.dds"},
    };
    std::vector<fixture::PathEntry> paths;
    List list;
    QByteArray expected;
    std::int32_t id = 100;
    // Path IDs run 101, 102 and on, each item using its own ID as path ID. The part after the last
    // backslash is lower-cased, | becomes ! and markup is escaped. Each CR LF pair, lone CR or
    // lone LF becomes one space.
    for (const auto& [path, field] : icons) {
        paths.push_back({++id, path});
        list.items.push_back(Item{static_cast<std::uint32_t>(id), "Sword", id});
        expected += QByteArray::number(id) + "|Sword|" + field + "|4\r\n";
    }
    fixture::WriteFile(PathFile(), fixture::PathFile(0, paths));
    WriteElements({{4, list}});
    Run();
    EXPECT_EQ(Output(), expected);
}

TEST_F(Generation, LongIconNamesGiveTheFieldTheWholeNameGives)
{
    // Icon file names longer than the 64 KiB pieces that such a field is built in, with a
    // CR LF and a three-byte character across a piece's end; their lines wait for the output
    // and still stand in file order, and a repeated ID among them is reported.
    constexpr qsizetype Piece = 64 << 10;
    // In the file name after dir\\, the CR sits at index Piece - 1 and the LF at Piece; the pair
    // still becomes one space.
    const QByteArray crLf = "dir\\" + QByteArray(Piece - 1, 'A') + "\r\nB|";
    // 中 takes two bytes in GBK here and three in the UTF-8 output, starting at index Piece - 1 of
    // the name.
    const QByteArray wide = QByteArray(Piece - 1, 'C') + fixture::Gbk("中") + "D";
    fixture::WriteFile(PathFile(), fixture::PathFile(0, {{10, "Sword.DDS"}, {20, crLf}, {21, wide}}));
    // The second ID 2 points at a long icon yet is reported, not written.
    WriteElements({{4, List{{Item{1, "before", 10}, Item{2, "crlf", 20}, Item{3, "wide", 21}, Item{4, "after", 10},
                             Item{2, "again", 21}}}}});
    Run();
    EXPECT_EQ(Output(), "1|before|sword.dds|4\r\n2|crlf|" + QByteArray(Piece - 1, 'a') + " b!|4\r\n3|wide|" +
                            QByteArray(Piece - 1, 'c') + "中d|4\r\n4|after|sword.dds|4\r\n");
    EXPECT_EQ(messages.texts, QStringList{Saved + OutFolder() + Skipped + "1\r\n2 - again (4 list)"});
}

TEST_F(Generation, NoAcceptedElementGivesAnEmptyFile)
{
    // Only refused lists: the old content of the output is gone and the report counts 0.
    WriteElements({{1, List{{Item{1, "a"}}}}, {230, List{{Item{1, "b"}}}}});
    fixture::WriteFile(OutFile(), "old content");
    Run();
    EXPECT_EQ(Output(), QByteArray());
    EXPECT_EQ(messages.texts, QStringList{Saved + OutFolder() + Skipped + "0"});
}

TEST_F(Generation, NamesAreWrittenInUtf8WithoutByteOrderMark)
{
    // The 32-character name is written in full, and the other name as its UTF-8 bytes with no byte
    // order mark before the first line.
    WriteElements({{4, List{{Item{1, QStringLiteral("Меч 中")}, Item{2, QString(32, QLatin1Char('w'))}}}}});
    Run();
    EXPECT_EQ(Output(),
              QByteArray("1|\xD0\x9C\xD0\xB5\xD1\x87 \xE4\xB8\xAD||4\r\n2|") + QByteArray(32, 'w') + "||4\r\n");
}

TEST_F(Generation, InputChecksComeFirstAndInOrder)
{
    const QString missing = dir.filePath("missing.data");
    // Only a regular file counts: a pipe without a writer would block the open, and
    // /dev/zero would never end.
    const QString fifo = dir.filePath("fifo.data");
    const QString socket = dir.filePath("socket.data");
    fixture::MakeFifo(fifo);
    fixture::MakeSocketFile(socket);
    const QString zero = QStringLiteral("/dev/zero");
    struct Case {
        QString elemFile, pathFile, message;
    };
    // An unnamed elements.data is reported even when path.data is named. A folder, a FIFO, a
    // socket or a device counts as not found. The name is shown as given, three spaces included.
    const Case cases[] = {
        {"", "", QStringLiteral("Укажите файл elements.data")},
        {"", PathFile(), QStringLiteral("Укажите файл elements.data")},
        {dir.path(), PathFile(), dir.path() + QStringLiteral(" не найден")},
        {"   ", PathFile(), QStringLiteral("    не найден")},
        {ElemFile(), "", QStringLiteral("Укажите файл path.data")},
        {ElemFile(), missing, missing + QStringLiteral(" не найден")},
        {fifo, PathFile(), fifo + QStringLiteral(" не найден")},
        {zero, PathFile(), zero + QStringLiteral(" не найден")},
        {socket, PathFile(), socket + QStringLiteral(" не найден")},
        {ElemFile(), fifo, fifo + QStringLiteral(" не найден")},
        {ElemFile(), zero, zero + QStringLiteral(" не найден")},
        {ElemFile(), socket, socket + QStringLiteral(" не найден")},
    };
    WriteElements({{4, List{{Item{1, "a"}}}}});
    const fixture::HangGuard guard;
    for (const Case& c : cases) {
        messages.texts.clear();
        Run(c.elemFile, c.pathFile);
        EXPECT_EQ(messages.texts, QStringList{c.message});
        // A failed check creates no output file; nothing has run before in this folder.
        EXPECT_FALSE(QFile::exists(OutFile()));
    }
}

TEST_F(Generation, ReadFailuresShowTheirMessageAndLeaveTheOutputAlone)
{
    fixture::WriteFile(OutFile(), "previous run");
    // Seeded path table: a failing path read must leave it, a successful one replaces it.
    pathData.data.insert(1, "kept.dds");

    // path.data fails: elements.data, whose version would give a message of its own, is not read.
    fixture::WriteFile(ElemFile(), fixture::ElementFile(0x10000001, {}));
    fixture::WriteFile(PathFile(), fixture::PathFile(0, {}, -1));
    Run();
    EXPECT_EQ(messages.texts, QStringList{"Range check error"});
    EXPECT_EQ(pathData.data.value(1), QStringLiteral("kept.dds"));

    // path.data failing late, while a long and sound elements.data is being read: the same.
    messages.texts.clear();
    std::vector<fixture::PathEntry> entries(30000, fixture::PathEntry{0, "p.dds"});
    for (std::size_t i = 0; i < entries.size(); ++i)
        entries[i].id = static_cast<std::int32_t>(i + 1);
    // 30000 sound entries come first, so the fault lies near the end of the path file while 20000
    // items are read from elements.data.
    entries.push_back(fixture::PathEntry{0, "x", -1});
    fixture::WriteFile(PathFile(), fixture::PathFile(0, entries));
    List many;
    for (std::uint32_t id = 1; id <= 20000; ++id)
        many.items.push_back(Item{id, "x", 1});
    WriteElements({{4, many}});
    Run();
    EXPECT_EQ(messages.texts, QStringList{"Range check error"});
    EXPECT_EQ(pathData.data.value(1), QStringLiteral("kept.dds"));
    // Puts back the refused version so the next step tests elements.data's own refusal.
    fixture::WriteFile(ElemFile(), fixture::ElementFile(0x10000001, {}));

    // elements.data refused by the reader: only its own message.
    messages.texts.clear();
    fixture::WriteFile(PathFile(), fixture::PathFile(0, {{2, "new.dds"}}));
    Run();
    EXPECT_EQ(messages.texts, QStringList{"Unknown file version"});
    EXPECT_EQ(pathData.data.value(2), QStringLiteral("new.dds")) << "a successful path read replaces the table";
    // Seeded ID 1 is gone: the table is replaced, not merged, even though elements.data then
    // fails.
    EXPECT_FALSE(pathData.data.contains(1));

    // elements.data raising an error.
    messages.texts.clear();
    // A sound file cut to its first 20 bytes, giving a read error rather than a version refusal.
    fixture::WriteFile(ElemFile(), fixture::ElementFile(fixture::Version160, {}).left(20));
    Run();
    ASSERT_EQ(messages.texts.size(), 1);
    EXPECT_TRUE(messages.texts[0].contains("ends early")) << messages.texts[0].toStdString();

    // None of the four failures touched the earlier output.
    EXPECT_EQ(Output(), QByteArray("previous run"));
}

TEST_F(Generation, OutputThatCannotBeCreatedIsAnError)
{
    WriteElements({{4, List{{Item{1, "a"}}}}});
    // Without the out folder the output cannot be created, which surfaces as a thrown
    // EFCreateError, not as a message.
    ASSERT_TRUE(QDir(OutFolder()).removeRecursively());
    EXPECT_THROW(Run(), EFCreateError);
    EXPECT_TRUE(messages.texts.isEmpty()) << "no result message after a failed run";
}

TEST_F(Generation, AFullDiskLeavesThePreviousOutputWhole)
{
    const fixture::SmallFileSystem disk;
    if (!disk.Mounted())
        GTEST_SKIP() << "no tmpfs can be mounted here; the writer's own tests cover the failure";
    const QString outFile = disk.Folder() + "items_ext.txt";
    fixture::WriteFile(outFile, "1|previous||4\r\n");
    disk.Fill();
    WriteElements({{4, List{{Item{1, "a"}, Item{2, "b"}}}}});

    try {
        GenerateItemNameList(ElemFile(), PathFile(), disk.Folder(), itemList, pathData, messages.Sink());
        ADD_FAILURE() << "no error";
    } catch (const EWriteError& error) {
        // The message names the output file and adds the system's text for ENOSPC.
        EXPECT_EQ(error.Message(), "Cannot write file \"" + outFile + "\". " + fixture::SystemReason(ENOSPC));
    }
    EXPECT_TRUE(messages.texts.isEmpty()) << "no result message after a failed run";
    EXPECT_EQ(fixture::ReadFile(outFile), QByteArray("1|previous||4\r\n"));
    // Only the filler and the old output remain: no partial file is left beside them.
    EXPECT_EQ(fixture::FolderEntries(disk.Folder()), (QStringList{".filler", "items_ext.txt"}));
}

TEST_F(Generation, IdsAreNotRememberedFromOneRunToTheNext)
{
    WriteElements({{4, List{{Item{1, "a"}}}}});
    Run();
    // The second run over the same file, with the same itemList and pathData, still finds ID 1
    // new: one line, 0 repeats.
    Run();
    EXPECT_EQ(Output(), QByteArray("1|a||4\r\n"));
    EXPECT_EQ(messages.texts.size(), 2);
    EXPECT_EQ(messages.texts[1], Saved + OutFolder() + Skipped + "0");
}

}  // namespace
