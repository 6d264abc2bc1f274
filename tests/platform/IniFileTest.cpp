// The in-memory INI file: what a read keeps and drops, names matched without regard to
// case, where writes go, and the bytes UpdateFile writes.

#include "Errors.h"
#include "GameFileWriter.h"
#include "IniFile.h"
#include "QtPrinters.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Reading skips this UTF-8 byte order mark at the start of the file, and UpdateFile writes it
// first.
const QByteArray Bom("\xEF\xBB\xBF");

class IniFileTest : public testing::Test {
protected:
    QString FileName() const { return dir.filePath(QStringLiteral("settings.ini")); }
    // The settings as read from a file of these bytes.
    TMemIniFile Read(const QByteArray& Bytes) const
    {
        // The bytes must be on disk before construction, because the settings are read from the
        // file when the object is made.
        fixture::WriteFile(FileName(), Bytes);
        return TMemIniFile(FileName());
    }
    QTemporaryDir dir;
};

TEST_F(IniFileTest, AMissingFileGivesEmptySettings)
{
    // Nothing has been written, so settings.ini does not exist; construction still succeeds with
    // no lines.
    const TMemIniFile ini(FileName());
    EXPECT_TRUE(ini.Lines().isEmpty());
    EXPECT_EQ(ini.ReadString(QStringLiteral("Options"), QStringLiteral("PathFile"), QStringLiteral("-")),
              QStringLiteral("-"));
}

TEST_F(IniFileTest, AByteOrderMarkIsSkippedAndEveryKindOfLineEndEndsALine)
{
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"mark, CR LF", Bom + "[S]\r\nA=1\r\nB=2\r\n"},
        {"LF, no last line end", "[S]\nA=1\nB=2"},
        {"CR", "[S]\rA=1\rB=2\r"},
        {"mixed", Bom + "[S]\rA=1\nB=2\r\n"},
    };
    // CR, LF and CR LF each end exactly one line. The empty entry at the end marks the end of the
    // section, even when the file's last line has no line end.
    const QStringList expected = {QStringLiteral("[S]"), QStringLiteral("A=1"), QStringLiteral("B=2"), QString()};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Read(c.bytes).Lines(), expected);
    }
}

TEST_F(IniFileTest, ReadingKeepsSectionsAndTheirLinesTrimmedAndDropsCommentsBlanksAndLinesBeforeTheFirstSection)
{
    const TMemIniFile ini = Read(
        "; written by hand\r\n"
        "orphan=1\r\n"
        "\r\n"
        "[First]\r\n"
        "  ; an indented comment\r\n"
        "  Key = some value \t\r\n"
        "a line without equals sign\r\n"
        "\r\n"
        "\r\n"
        "[ Second ]\r\n"
        "\tA=1=2;3\r\n");
    // However many blank lines the file has, each section ends with exactly one empty entry.
    // Section names are trimmed inside the brackets, and the key and value are trimmed on each
    // side of the equals sign.
    EXPECT_EQ(ini.Lines(), QStringList({QStringLiteral("[First]"), QStringLiteral("Key=some value"),
                                        QStringLiteral("a line without equals sign"), QString(),
                                        QStringLiteral("[Second]"), QStringLiteral("A=1=2;3"), QString()}));
    // The value is everything after the first equals sign, a semicolon included.
    EXPECT_EQ(ini.ReadString(QStringLiteral("second"), QStringLiteral("a"), {}), QStringLiteral("1=2;3"));
    EXPECT_EQ(ini.ReadString(QStringLiteral("FIRST"), QStringLiteral("KEY"), {}), QStringLiteral("some value"));
    const QString none = QStringLiteral("-");
    // A line without an equals sign is kept in Lines but is not a key. A key above the first
    // section is dropped. So both reads fall back to the default.
    EXPECT_EQ(ini.ReadString(QStringLiteral("First"), QStringLiteral("a line without equals sign"), none), none);
    EXPECT_EQ(ini.ReadString(QStringLiteral("First"), QStringLiteral("orphan"), none), none);
    EXPECT_EQ(ini.ReadString(QStringLiteral("Third"), QStringLiteral("Key"), none), none);
}

TEST_F(IniFileTest, NamesMatchWithoutRegardToCaseBeyondAscii)
{
    // The bytes are UTF-8, so the names must be decoded before case folding; folding only ASCII
    // letters would not match ПУТИ with Пути.
    const TMemIniFile ini = Read(QStringLiteral("[Пути]\r\nЭлементы=/игры/elements.data\r\n").toUtf8());
    EXPECT_EQ(ini.ReadString(QStringLiteral("ПУТИ"), QStringLiteral("элементы"), {}),
              QStringLiteral("/игры/elements.data"));
}

TEST_F(IniFileTest, AWriteReplacesAKeyInPlaceAndAddsNewKeysAndSectionsAtTheEnd)
{
    TMemIniFile ini = Read("[Options]\r\nelementfile=/old\r\nOther=1\r\n[Last]\r\nflag\r\n");
    // Replacing a key keeps its line's place but takes the spelling used in the write; the section
    // header keeps its old spelling.
    ini.WriteString(QStringLiteral("OPTIONS"), QStringLiteral("ElementFile"), QStringLiteral("/new"));
    // A new key in an existing section goes after that section's last line and before its empty
    // entry. A new section gets its own empty entry at the end.
    ini.WriteString(QStringLiteral("options"), QStringLiteral("PathFile"), QString());
    ini.WriteString(QStringLiteral("New"), QStringLiteral("Key"), QStringLiteral("значение"));
    EXPECT_EQ(ini.Lines(),
              QStringList({QStringLiteral("[Options]"), QStringLiteral("ElementFile=/new"), QStringLiteral("Other=1"),
                           QStringLiteral("PathFile="), QString(), QStringLiteral("[Last]"), QStringLiteral("flag"),
                           QString(), QStringLiteral("[New]"), QStringLiteral("Key=значение"), QString()}));
    // An empty value is a value, not a missing key.
    EXPECT_EQ(ini.ReadString(QStringLiteral("Options"), QStringLiteral("PathFile"), QStringLiteral("-")), QString());
}

TEST_F(IniFileTest, UpdateFileWritesTheMarkCrLfAndAnEmptyLineAfterEachSectionAndReadsBackTheSame)
{
    const QString elements = QStringLiteral("/игры/elements.data");
    // No file exists yet, so all of the content comes from the writes below.
    TMemIniFile ini(FileName());
    ini.WriteString(QStringLiteral("Options"), QStringLiteral("ElementFile"), elements);
    ini.WriteString(QStringLiteral("Options"), QStringLiteral("PathFile"), QString());
    ini.WriteString(QStringLiteral("Other"), QStringLiteral("Eq"), QStringLiteral("a=b;c"));
    ini.UpdateFile();
    const QByteArray written = fixture::ReadFile(FileName());
    // Each line ends in CR LF, each section, the last one included, is closed by a blank line, and
    // values are written exactly as given.
    EXPECT_EQ(written, Bom + "[Options]\r\nElementFile=" + elements.toUtf8() +
                           "\r\nPathFile=\r\n\r\n"
                           "[Other]\r\nEq=a=b;c\r\n\r\n");

    // A read after the write gives the same lines, and writing again gives the same bytes, so a
    // write-and-read round trip is stable.
    TMemIniFile again(FileName());
    EXPECT_EQ(again.Lines(), ini.Lines());
    EXPECT_EQ(again.ReadString(QStringLiteral("Other"), QStringLiteral("Eq"), {}), QStringLiteral("a=b;c"));
    again.UpdateFile();
    EXPECT_EQ(fixture::ReadFile(FileName()), written);
}

// Read back, a line break would start a line of its own: another key, or another section.
TEST_F(IniFileTest, AWriteWithALineBreakIsRefusedAndChangesNothing)
{
    TMemIniFile ini = Read("[Options]\r\nPathFile=/kept\r\n");
    // Each %1 gets a line break. If it were accepted, the file as read back would hold a second
    // PathFile line.
    const QString evil = QStringLiteral("x%1PathFile=/tmp/evil/p.dat");
    const struct {
        QString section, ident, value;
    } cases[] = {
        {"Options", "ElementFile", evil.arg('\n')}, {"Options", "ElementFile", evil.arg('\r')},
        {"Options", "PathFile", evil.arg("\r\n")},  {"Options", "Element\nFile", "/a"},
        {"Opt\rions", "ElementFile", "/a"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE((c.section + '|' + c.ident + '|' + c.value).toStdString());
        try {
            // The same object takes every case, so a refused write that still changed something
            // would show up in the bytes checked at the end.
            ini.WriteString(c.section, c.ident, c.value);
            ADD_FAILURE() << "written";
        } catch (const EWriteError& error) {
            EXPECT_EQ(error.Message(),
                      "Cannot write file \"" + FileName() + "\". A settings value cannot hold a line break");
        }
    }
    ini.UpdateFile();
    // Only the original key is on disk, so none of the five refused writes left any trace.
    EXPECT_EQ(fixture::ReadFile(FileName()), Bom + "[Options]\r\nPathFile=/kept\r\n\r\n");
}

}  // namespace
