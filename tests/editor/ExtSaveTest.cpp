// The save-by-field dialog over records of a small layout:
// ID (4) | count (4) | name, 16 units (32) | 68 bytes with the appearance name at 76 |
// path, 64 units (128) at 108 | ... | body type at 388.

#include "Application.h"
#include "Errors.h"
#include "ExtSave.h"
#include "ExtSaveRecords.h"
#include "FileTraps.h"
#include "FormatSettings.h"
#include "GameFileWriter.h"
#include "MessageBox.h"
#include "MessageRecorder.h"
#include "OrvoApplication.h"
#include "QtPrinters.h"
#include "RadioGroup.h"
#include "SystemErrorText.h"

#include <QCheckBox>
#include <QFile>
#include <QLocale>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <deque>
#include <memory>

namespace {

// Depth counts fields through FieldSizes: 1 is the ID, 2 the count, 3 the name and 5 the path.
// Each offset is the sum of the sizes before it: 4+4=8 for the name and 8+32+68=108 for the path.
constexpr std::int32_t IdDepth = 1;
constexpr std::int32_t CountDepth = 2;
constexpr std::int32_t NameDepth = 3;
constexpr std::int32_t PathDepth = 5;
constexpr std::size_t NameOffset = 8;
constexpr std::size_t PathOffset = 108;

// The folder prefixes of the third version's lines for lists 7 and 84, female and male.
const QString Female = QStringLiteral("models\\players\\装备\\女\\");
const QString Male = QStringLiteral("models\\players\\装备\\男\\");

class ExtSaveTest : public testing::Test {
protected:
    // The dialog reads globals: Records, SelIndexes, FieldSizes, FieldDepth, SaveListNo,
    // CurFieldInfo, CurRecord and ExtSaveForm. SetUp sets all of them and TearDown resets them, so
    // one test's records or cursor cannot reach the next.
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        // The sorted versions follow the locale's collation; the cases assume plain order.
        previousLocale = QLocale();
        // The C locale gives plain code-unit order for the sorted versions; the previous default
        // is restored in TearDown.
        QLocale::setDefault(QLocale::c());
        SetDecimalSeparator(QLatin1Char(','));
        Records.clear();
        SelIndexes.clear();
        FieldSizes = {4, 4, 32, 68, 128};
        FieldDepth = NameDepth;
        SaveListNo = 5;
        // Type 4 at NameDepth reads the record's 16-unit UTF-16 name.
        field.type = 4;
        CurFieldInfo = &field;
        form = std::make_unique<TExtSaveForm>();
        // Exports are written into the temporary folder, so no test writes into the program
        // folder.
        form->SetOutputFolder(Folder());
        previousForm = ExtSaveForm;
        // ExtSaveForm is pointed at this test's form, and the previous value is kept for TearDown.
        ExtSaveForm = form.get();
        SetMessageBoxSink(messages.Sink());
        Application()->SetErrorSink(errors.Sink());
    }
    void TearDown() override
    {
        // Puts back the error box and an empty message sink, so that later code reports through
        // the normal paths rather than into this test's recorders.
        Application()->SetErrorSink(ShowErrorBox);
        SetMessageBoxSink(MessageSink());
        ExtSaveForm = previousForm;
        CurFieldInfo = nullptr;
        Records.clear();
        SelIndexes.clear();
        FieldSizes.clear();
        // FormatFieldValue moves CurRecord to the field it reads, so the cursor is cleared along
        // with the records it pointed into.
        CurRecord = nullptr;
        QLocale::setDefault(previousLocale);
    }

    static TOrvoApplication* Application() { return qobject_cast<TOrvoApplication*>(QCoreApplication::instance()); }
    QString Folder() const { return folder.path() + QLatin1Char('/'); }

    // A record with this ID and name, appended to Records.
    RecordBytes& Add(std::uint32_t id, const QString& name = QString())
    {
        // A deque's emplace_back leaves earlier elements in place, so the Data() pointers already
        // stored in Records stay valid as more records are added.
        RecordBytes& record = records.emplace_back();
        record.Word(0, id).Wide(NameOffset, name);
        Records.append(record.Data());
        return record;
    }
    void AddNamed(std::initializer_list<const char16_t*> names)
    {
        // IDs start at 100, so the second name gets ID 101; the AddID tests expect these numbers.
        std::uint32_t id = 100;
        for (const char16_t* name : names)
            Add(id++, QString::fromUtf16(name));
    }
    void SelectAll()
    {
        SelIndexes.clear();
        for (qsizetype i = 0; i < Records.size(); ++i)
            SelIndexes.push_back(static_cast<std::int32_t>(i));
    }

    QByteArray FileBytes(const QString& name) const
    {
        QFile file(Folder() + name);
        // A missing file yields "(no file)", which matches no expected content, so the comparison
        // fails with a readable value.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(no file)");
    }

    static void MouseClick(QWidget* widget)
    {
        // A real press and release at the centre makes the button's own click run. Unlike calling
        // sBitBtn13Click directly, an exception then goes through the application's error handling
        // rather than to the test.
        const QPointF at = QRectF(widget->rect()).center();
        QMouseEvent press(QEvent::MouseButtonPress, at, widget->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, at, widget->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QCoreApplication::sendEvent(widget, &press);
        QCoreApplication::sendEvent(widget, &release);
    }

    QTemporaryDir folder;
    FieldInfo field;
    // Owns the bytes that Records points into; a deque, for the reason given in Add.
    std::deque<RecordBytes> records;
    std::unique_ptr<TExtSaveForm> form;
    TExtSaveForm* previousForm = nullptr;
    QLocale previousLocale;
    MessageRecorder messages;
    MessageRecorder errors;
};

TEST_F(ExtSaveTest, StartsWithItsOptionsAndNoLines)
{
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Сохранить данные в файл..."));
    EXPECT_EQ(form->size(), QSize(441, 244));
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(form->SaveType->ItemIndex(), 0);
    EXPECT_FALSE(form->AddIDCheck->isChecked());
    EXPECT_TRUE(form->NoDoubleCheck->isChecked());
    EXPECT_TRUE(form->NoDoubleCheck->isEnabled());
    EXPECT_TRUE(form->FormatSel1->isChecked());
    // All three version memos start empty, read-only and unwrapped.
    for (const TExtSaveMemo* memo : {form->Format1Example, form->Format2Example, form->Format3Example}) {
        EXPECT_TRUE(memo->Lines().isEmpty());
        EXPECT_TRUE(memo->isReadOnly());
        EXPECT_EQ(memo->lineWrapMode(), QPlainTextEdit::NoWrap);
    }
    EXPECT_EQ(form->findChild<QPlainTextEdit*>(QStringLiteral("Format2Example")), form->Format2Example);
    EXPECT_EQ(form->findChild<QPushButton*>(QStringLiteral("sBitBtn13"))->text(), QStringLiteral("Записать в файл"));
}

TEST_F(ExtSaveTest, FormatFieldValueLocatesTheFieldBySizesAndDepth)
{
    RecordBytes& record = Add(0xFFFFFFFF, QStringLiteral("abc"));
    record.Word(4, 7).Wide(PathOffset, QStringLiteral("x/y.dds"));
    struct Case {
        std::int32_t depth;
        std::int32_t type;
        QString text;
    };
    // Depths of zero and below read the ID as if it were the field itself, here unsigned:
    // 4294967295. Type 3 is outside the type table, so the name depth gives an empty text.
    const Case cases[] = {
        {-3, 2, QStringLiteral("4294967295")},
        {0, 2, QStringLiteral("4294967295")},
        {IdDepth, 0, QStringLiteral("-1")},
        {CountDepth, 0, QStringLiteral("7")},
        {NameDepth, 4, QStringLiteral("abc")},
        {PathDepth, 64, QStringLiteral("x/y.dds")},
        {NameDepth, 3, QString()},
    };
    for (const Case& c : cases) {
        FieldDepth = c.depth;
        field.type = c.type;
        CurRecord = Records[0];
        EXPECT_EQ(FormatFieldValue(), c.text) << c.depth;
    }
    // The cursor is left at the field.
    EXPECT_EQ(CurRecord, Records[0] + NameOffset);

    // A field beyond the known sizes, or no descriptor, has no value; the ID stays.
    FieldDepth = 7;
    // Depth 7 lies past the five known sizes, so there is no value, and the cursor stays at the
    // start of the record.
    field.type = 4;
    CurRecord = Records[0];
    EXPECT_EQ(FormatFieldValue(), QString());
    EXPECT_EQ(CurRecord, Records[0]);
    FieldDepth = NameDepth;
    // Without a descriptor the value is empty, but an AddID call still yields the unsigned ID and
    // a tab.
    CurFieldInfo = nullptr;
    CurRecord = Records[0];
    EXPECT_EQ(FormatFieldValue(true), QStringLiteral("4294967295\t"));
}

TEST_F(ExtSaveTest, AddIdPrefixesTheUnsignedIdAndATab)
{
    Add(0xFFFFFFFF, QStringLiteral("abc"));
    SelectAll();
    // Clicking AddIDCheck refreshes the examples at once; no RefreshExample call is needed.
    form->AddIDCheck->click();
    EXPECT_EQ(form->Format1Example->Lines(), QStringList{QStringLiteral("4294967295\tabc")});
    CurRecord = Records[0];
    EXPECT_EQ(FormatFieldValue(), QStringLiteral("4294967295\tabc"));

    // Type 9 is outside the table, so the line keeps the ID and tab but has no value.
    field.type = 9;
    form->RefreshExample();
    EXPECT_EQ(form->Format1Example->Lines(), QStringList{QStringLiteral("4294967295\t")});
}

TEST_F(ExtSaveTest, NoDoubleCheckSortsAsTextAndDropsRepeatsAndEmptyValues)
{
    AddNamed({u"Sword", u"sword", u"", u"9", u"10", u"Axe"});
    SelectAll();
    form->RefreshExample();
    // The checked option sorts as text, so "10" comes before "9" and digits before letters. The
    // empty value is dropped, as is "sword", a repeat of "Sword" except for case; the earlier
    // "Sword" is the one kept.
    EXPECT_EQ(form->Format1Example->Lines(),
              (QStringList{QStringLiteral("10"), QStringLiteral("9"), QStringLiteral("Axe"), QStringLiteral("Sword")}));

    // Unchecked, the records keep their order, and repeats and the empty value stay.
    form->NoDoubleCheck->click();
    EXPECT_EQ(form->Format1Example->Lines(),
              (QStringList{QStringLiteral("Sword"), QStringLiteral("sword"), QString(), QStringLiteral("9"),
                           QStringLiteral("10"), QStringLiteral("Axe")}));
}

TEST_F(ExtSaveTest, NoDoubleCheckSortsByTheCollationOfTheUsersLocale)
{
    // In the C locale the order is plain code-unit order; the suite's second run is under ru_RU.UTF-8.
    if (QLocale::system().language() != QLocale::Russian)
        GTEST_SKIP() << "needs a Russian locale, e.g. LANG=ru_RU.UTF-8";
    // Only here is the default set to the system locale, so that the sort uses Russian collation.
    QLocale::setDefault(QLocale::system());
    AddNamed({u"яма", u"Zebra", u"ёж", u"Ёж", u"жук", u"apple", u"Ель"});
    SelectAll();
    form->RefreshExample();
    // Russian order: Cyrillic before Latin, ё with е; "Ёж" is "ёж" but for case.
    EXPECT_EQ(form->Format1Example->Lines(),
              (QStringList{QStringLiteral("ёж"), QStringLiteral("Ель"), QStringLiteral("жук"), QStringLiteral("яма"),
                           QStringLiteral("apple"), QStringLiteral("Zebra")}));
}

TEST_F(ExtSaveTest, SelectedRowsComeInSelectionOrderAndAllRowsInListOrder)
{
    AddNamed({u"zero", u"one", u"two"});
    // Repeats and order in SelIndexes carry through when NoDouble is off: {2, 0, 2} gives two,
    // zero, two.
    SelIndexes = {2, 0, 2};
    form->NoDoubleCheck->click();
    EXPECT_EQ(form->Format1Example->Lines(),
              (QStringList{QStringLiteral("two"), QStringLiteral("zero"), QStringLiteral("two")}));

    // An index outside the records is passed over.
    SelIndexes = {1, 3, -1};
    // Of {1, 3, -1} only 1 is a record, so one line remains.
    form->RefreshExample();
    EXPECT_EQ(form->Format1Example->Lines(), QStringList{QStringLiteral("one")});

    // The second save type takes every record in list order and ignores SelIndexes.
    form->findChild<QRadioButton*>(QStringLiteral("SaveTypeItem1"))->click();
    EXPECT_EQ(form->SaveType->ItemIndex(), 1);
    EXPECT_EQ(form->Format1Example->Lines(),
              (QStringList{QStringLiteral("zero"), QStringLiteral("one"), QStringLiteral("two")}));
}

TEST_F(ExtSaveTest, AddIdUnchecksAndDisablesNoDoubleUntilItIsUncheckedAgain)
{
    AddNamed({u"b", u"a", u"b"});
    SelectAll();
    // AddID unchecks NoDouble and disables it, so records sharing a value each get their own ID
    // line, 100 to 102.
    form->AddIDCheck->click();
    EXPECT_FALSE(form->NoDoubleCheck->isChecked());
    EXPECT_FALSE(form->NoDoubleCheck->isEnabled());
    EXPECT_EQ(form->Format1Example->Lines(),
              (QStringList{QStringLiteral("100\tb"), QStringLiteral("101\ta"), QStringLiteral("102\tb")}));

    // NoDouble is re-enabled but stays unchecked, so the repeated "b" is still shown.
    form->AddIDCheck->click();
    EXPECT_TRUE(form->NoDoubleCheck->isEnabled());
    EXPECT_FALSE(form->NoDoubleCheck->isChecked());
    EXPECT_EQ(form->Format1Example->Lines(),
              (QStringList{QStringLiteral("b"), QStringLiteral("a"), QStringLiteral("b")}));
}

TEST_F(ExtSaveTest, SecondVersionKeepsTheFolderPart)
{
    FieldDepth = PathDepth;
    field.type = 64;
    // The second version turns forward slashes into backslashes before cutting the folder, so
    // "a/b/c.dds" gives "a\\b\\". With NoDouble on, "A\\B\\" is dropped as a repeat of it and the
    // empty folder of "x.dds" disappears.
    for (const char16_t* path : {u"a/b/c.dds", u"x.dds", u"d:x.dds", u"A\\B\\c.dds"})
        Add(static_cast<std::uint32_t>(Records.size() + 1)).Wide(PathOffset, QString::fromUtf16(path));
    SelectAll();
    form->RefreshExample();
    EXPECT_EQ(form->Format2Example->Lines(), (QStringList{QStringLiteral("a\\b\\"), QStringLiteral("d:")}));

    form->NoDoubleCheck->click();
    EXPECT_EQ(form->Format2Example->Lines(),
              (QStringList{QStringLiteral("a\\b\\"), QString(), QStringLiteral("d:"), QStringLiteral("A\\B\\")}));

    form->AddIDCheck->click();
    EXPECT_EQ(form->Format2Example->Lines(), (QStringList{QStringLiteral("1\ta\\b\\"), QString(),
                                                          QStringLiteral("3\td:"), QStringLiteral("4\tA\\B\\")}));
    // The first version keeps the value as it stands.
    EXPECT_EQ(form->Format1Example->Lines().value(0), QStringLiteral("1\ta/b/c.dds"));
}

TEST_F(ExtSaveTest, ListSevenGivesTwoFoldersPerRecordWithoutIds)
{
    // List 7 enables the third version. "ABC" is dropped as a repeat of "abc", and record 2,
    // having no name, gives nothing.
    SaveListNo = 7;
    Add(1).Gbk(76, QStringLiteral("abc"));
    Add(2);
    Add(3).Gbk(76, QStringLiteral("ABC"));
    SelectAll();
    form->RefreshExample();
    EXPECT_EQ(form->Format3Example->Lines(),
              (QStringList{Female + QStringLiteral("abc"), Male + QStringLiteral("abc")}));
    EXPECT_TRUE(form->Format3Example->isEnabled());
    EXPECT_TRUE(form->FormatSel3->isEnabled());

    // The AddID click unchecks NoDouble, so every record gives its two folders, the nameless one
    // bare. The third version never carries IDs.
    form->AddIDCheck->click();
    EXPECT_EQ(form->Format3Example->Lines(),
              (QStringList{Female + QStringLiteral("abc"), Male + QStringLiteral("abc"), Female, Male,
                           Female + QStringLiteral("ABC"), Male + QStringLiteral("ABC")}));
}

TEST_F(ExtSaveTest, ListEightyFourTakesTheFolderOfTheBodyType)
{
    SaveListNo = 84;
    // Body type 1 gives the female folder, 0 and 2 the male one. Record 4 has no name, so with
    // NoDouble on it gives nothing and the two male "abc" lines collapse into one.
    Add(1).Gbk(76, QStringLiteral("abc")).Word(388, 1);
    Add(2).Gbk(76, QStringLiteral("abc")).Word(388, 0);
    Add(3).Gbk(76, QStringLiteral("abc")).Word(388, 2);
    Add(4).Word(388, 1);
    SelectAll();
    form->RefreshExample();
    EXPECT_EQ(form->Format3Example->Lines(),
              (QStringList{Female + QStringLiteral("abc"), Male + QStringLiteral("abc")}));

    // With NoDouble off, all four records appear in order, the nameless female record as the bare
    // folder.
    form->NoDoubleCheck->click();
    EXPECT_EQ(form->Format3Example->Lines(), (QStringList{Female + QStringLiteral("abc"), Male + QStringLiteral("abc"),
                                                          Male + QStringLiteral("abc"), Female}));
}

TEST_F(ExtSaveTest, OtherListsDisableTheThirdVersionUntilListSevenOrEightyFourComesBack)
{
    SaveListNo = 7;
    Add(1, QStringLiteral("name")).Gbk(76, QStringLiteral("abc"));
    SelectAll();
    form->RefreshExample();
    form->FormatSel3->click();
    ASSERT_TRUE(form->FormatSel3->isChecked());

    // A list without appearance folders disables and empties the third version and moves the
    // choice back to the first. The file is then named after list 5 and holds the first version's
    // line after a UTF-8 byte order mark, ending in CRLF.
    SaveListNo = 5;
    form->RefreshExample();
    EXPECT_FALSE(form->Format3Example->isEnabled());
    EXPECT_FALSE(form->FormatSel3->isEnabled());
    EXPECT_TRUE(form->Format3Example->Lines().isEmpty());
    // List 7's folders are not offered under list 5's name.
    EXPECT_TRUE(form->FormatSel1->isChecked());
    form->sBitBtn13Click();
    EXPECT_EQ(FileBytes(QStringLiteral("list5_export.txt")), QByteArray("\xEF\xBB\xBFname\r\n"));

    SaveListNo = 84;
    form->RefreshExample();
    EXPECT_TRUE(form->Format3Example->isEnabled());
    EXPECT_TRUE(form->FormatSel3->isEnabled());
    // Back on list 84 the third version works again; the record's body-type word at 388 is zero,
    // so the male folder is used.
    EXPECT_EQ(form->Format3Example->Lines(), QStringList{Male + QStringLiteral("abc")});
}

TEST_F(ExtSaveTest, WritingSavesTheChosenLinesReportsAndClosesWithCancel)
{
    SaveListNo = 84;
    FieldDepth = PathDepth;
    field.type = 64;
    Add(1).Wide(PathOffset, QStringLiteral("Ж/b.dds")).Gbk(76, QStringLiteral("стиль")).Word(388, 1);
    Add(2).Wide(PathOffset, QStringLiteral("x.dds"));
    SelectAll();
    // NoDouble goes off, so record 2's empty folder and its nameless male line are written too.
    form->NoDoubleCheck->click();
    const QString path = Folder() + QStringLiteral("list84_export.txt");
    // Each version is written to the same file with a UTF-8 byte order mark and CRLF line ends.
    // The second version reduces "x.dds" to an empty line; the third writes the record with body
    // type 1 under the female folder, and the nameless record as the bare male folder.
    const std::pair<QRadioButton*, QByteArray> versions[] = {
        {form->FormatSel1, QByteArray("\xEF\xBB\xBF\xD0\x96/b.dds\r\nx.dds\r\n")},
        {form->FormatSel2, QByteArray("\xEF\xBB\xBF\xD0\x96\\\r\n\r\n")},
        {form->FormatSel3,
         (QStringLiteral("\uFEFF") + Female + QStringLiteral("стиль\r\n") + Male + QStringLiteral("\r\n")).toUtf8()},
    };
    for (const auto& [choice, bytes] : versions) {
        form->open();
        // The result is set to mrOk first, so the check below proves that the write itself ends
        // with mrCancel.
        form->setResult(mrOk);
        choice->click();
        MouseClick(form->sBitBtn13);
        EXPECT_EQ(FileBytes(QStringLiteral("list84_export.txt")), bytes);
        EXPECT_FALSE(form->isVisible());
        EXPECT_EQ(form->result(), mrCancel);
    }
    // Each of the three writes reports once, naming the full path of the file.
    EXPECT_EQ(messages.texts, QStringList(3, QStringLiteral("Данные записаны в файл ") + path));
    EXPECT_TRUE(errors.texts.isEmpty());
}

TEST_F(ExtSaveTest, WritingUsesTheLinesAsShownNotTheRecordsNow)
{
    Add(1, QStringLiteral("old"));
    SelectAll();
    form->RefreshExample();
    // The record changes after the refresh, yet the file still holds "old", because the write
    // takes the lines shown and does not read the records again.
    records.front().Wide(NameOffset, QStringLiteral("new"));
    form->sBitBtn13Click();
    EXPECT_EQ(FileBytes(QStringLiteral("list5_export.txt")), QByteArray("\xEF\xBB\xBFold\r\n"));
}

TEST_F(ExtSaveTest, NoSelectionGivesEmptyVersionsAndAFileOfTheMarkAlone)
{
    for (const std::int32_t list : {7, 84}) {
        SaveListNo = list;
        // Records accumulate across both passes; the empty selection alone makes every version
        // empty.
        Add(1, QStringLiteral("name")).Gbk(76, QStringLiteral("abc"));
        SelIndexes.clear();
        form->RefreshExample();
        for (const TExtSaveMemo* memo : {form->Format1Example, form->Format2Example, form->Format3Example})
            EXPECT_TRUE(memo->Lines().isEmpty()) << list;
        form->FormatSel2->click();
        form->sBitBtn13Click();
        const QString name = QStringLiteral("list%1_export.txt").arg(list);
        // The file holds only the byte order mark, and the write is still reported as done.
        EXPECT_EQ(FileBytes(name), QByteArray("\xEF\xBB\xBF")) << list;
        EXPECT_EQ(messages.texts.value(messages.texts.size() - 1),
                  QStringLiteral("Данные записаны в файл ") + Folder() + name);
    }
}

TEST_F(ExtSaveTest, AFileThatCannotBeCreatedReachesTheErrorReportAndTheDialogStaysOpen)
{
    // The subfolder does not exist, so creating the file fails with ENOENT.
    const QString missing = Folder() + QStringLiteral("missing/");
    form->SetOutputFolder(missing);
    Add(1, QStringLiteral("name"));
    SelectAll();
    form->RefreshExample();
    form->open();

    // A direct call throws EFCreateError to the test without reporting it. The mouse click then
    // sends the same failure to the error sink, which therefore holds exactly one report.
    EXPECT_THROW(form->sBitBtn13Click(), EFCreateError);
    MouseClick(form->sBitBtn13);

    EXPECT_EQ(
        errors.texts,
        QStringList{
            QStringLiteral("Cannot create file \"%1list5_export.txt\". %2.").arg(missing, SystemErrorText(ENOENT))});
    EXPECT_TRUE(messages.texts.isEmpty());
    EXPECT_TRUE(form->isVisible());
    form->hide();
}

TEST_F(ExtSaveTest, AFullDiskKeepsTheEarlierExportAndTheDialogStaysOpen)
{
    // A small mounted file system is filled up, so that writing the export fails for lack of
    // space.
    const fixture::SmallFileSystem disk;
    if (!disk.Mounted())
        GTEST_SKIP() << "no tmpfs can be mounted here; the writer's own tests cover the failure";
    const QString exportFile = disk.Folder() + QStringLiteral("list5_export.txt");
    QFile earlier(exportFile);
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    earlier.write(
        "\xEF\xBB\xBF"
        "earlier\r\n");
    earlier.close();
    disk.Fill();
    form->SetOutputFolder(disk.Folder());
    Add(1, QStringLiteral("name"));
    SelectAll();
    form->RefreshExample();
    form->open();

    MouseClick(form->sBitBtn13);

    ASSERT_EQ(errors.texts.size(), 1);
    EXPECT_TRUE(errors.texts[0].startsWith("Cannot write file \"" + exportFile + "\". "))
        << errors.texts[0].toStdString();
    EXPECT_TRUE(messages.texts.isEmpty());
    EXPECT_TRUE(form->isVisible());
    form->hide();
    EXPECT_EQ(fixture::ReadFile(exportFile), QByteArray("\xEF\xBB\xBF"
                                                        "earlier\r\n"));
    // The earlier file keeps its bytes, and besides the filler it is the only entry, so the failed
    // write left no other file in the folder.
    EXPECT_EQ(fixture::FolderEntries(disk.Folder()), (QStringList{".filler", "list5_export.txt"}));
}

TEST_F(ExtSaveTest, TheFileGoesIntoTheProgramFolderByDefault)
{
    TExtSaveForm fresh;
    SaveListNo = 5;
    // Without SetOutputFolder the export goes into ProgramFolder, under the name listN_export.txt
    // for the current SaveListNo.
    EXPECT_EQ(fresh.ExportFileName(), ProgramFolder() + QStringLiteral("list5_export.txt"));
}

}  // namespace
