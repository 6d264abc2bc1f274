/*
 * Tests TextFileWriter, which buffers appended bytes and UTF-16 text as UTF-8 and replaces the
 * target only when Close succeeds. The cases cover the encoding, keeping the old file's
 * permissions and a symlink, keeping the old file when Close is skipped or a write fails, refusing
 * read-only files and folders, and the messages for files that cannot be created or written.
 * Fixture helpers cause the failures by filling a small file system, capping the file size or
 * dropping privileges.
 */
#include "Errors.h"
#include "FileTraps.h"
#include "TextFileWriter.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "QtPrinters.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <cerrno>
#include <functional>

namespace {

QByteArray Contents(const QString& fileName)
{
    QFile file(fileName);
    // A file that cannot be read yields a marker text instead of empty bytes, so a missing file
    // cannot pass for an empty one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

TEST(TextFileWriter, WritesUtf8)
{
    QTemporaryDir dir;
    const QString name = dir.filePath("out.txt");
    {
        TextFileWriter writer(name);
        writer.AppendBytes("1|");
        writer.AppendUtf16(QStringLiteral("Ж中") + QString::fromUcs4(U"\U0001F600"));
        // Surrogate halves without their partner.
        const char16_t lone[] = {u'a', 0xD800, u'b', 0xDC00};
        // One high and one low surrogate each stand alone. In the expected output, each becomes
        // the same three-byte sequence, while a and b pass through unchanged.
        writer.AppendUtf16(lone, 4);
        writer.Close();
    }
    EXPECT_EQ(Contents(name), QByteArray("1|\xD0\x96\xE4\xB8\xAD\xF0\x9F\x98\x80"
                                         "a\xEF\xBF\xBD"
                                         "b\xEF\xBF\xBD"));
}

void WriteOld(const QString& name)
{
    QFile old(name);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    // QFile closes in its destructor, so the old content is on disk when this returns.
    old.write("a much longer old content");
}

TEST(TextFileWriter, ReplacesAnExistingFileWholeAndKeepsItsPermissions)
{
    QTemporaryDir dir;
    const QString name = dir.filePath("out.txt");
    WriteOld(name);
    ASSERT_EQ(::chmod(QFile::encodeName(name).constData(), 0640), 0);
    {
        TextFileWriter writer(name);
        writer.AppendBytes("new");
        // Until Close, the target keeps its old content, so the appended bytes go somewhere other
        // than the target.
        EXPECT_EQ(Contents(name), QByteArray("a much longer old content")) << "replaced only at Close";
        writer.Close();
    }
    EXPECT_EQ(Contents(name), QByteArray("new"));
    // Only the target is left; no temporary file remains beside it after Close.
    EXPECT_EQ(fixture::FolderEntries(dir.path()), QStringList{"out.txt"});
    // Mode 0640 shows up as owner read and write plus group read. The User flags match the Owner
    // flags because the test runs as the file's owner.
    EXPECT_EQ(QFile(name).permissions(),
              QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser | QFile::ReadGroup);

    // Through a link, the file it points to gets the new content; the link stays.
    const QString link = dir.filePath("link.txt");
    ASSERT_TRUE(QFile::link(name, link));
    // Writing through a symlink must replace the file it points to and keep the link itself.
    TextFileWriter viaLink(link);
    viaLink.AppendBytes("linked");
    viaLink.Close();
    EXPECT_EQ(Contents(name), QByteArray("linked"));
    EXPECT_TRUE(QFileInfo(link).isSymLink());
}

TEST(TextFileWriter, WithoutCloseTheOldFileStays)
{
    QTemporaryDir dir;
    const QString name = dir.filePath("out.txt");
    WriteOld(name);
    {
        TextFileWriter writer(name);
        // Three megabytes pass the flush size, so some bytes are written out before destruction.
        // Without Close, all of it must still be discarded.
        writer.AppendBytes(std::string(3 << 20, 'x'));  // flushed on the way
    }
    EXPECT_EQ(Contents(name), QByteArray("a much longer old content"));
    EXPECT_EQ(fixture::FolderEntries(dir.path()), QStringList{"out.txt"});
}

// A write that fails on the way, once while appending (past the flush size) and once at
// Close: the error names the target, the old file stays byte for byte and nothing is
// left beside it.
void ExpectFailedWritesLeaveTheOldFile(const QString& folder, int error, const std::function<void()>& fillDisk)
{
    const QString name = folder + "out.txt";
    // The 100 000 bytes stay in the buffer, so the failure comes at Close. The 3 MiB pass the
    // flush size, so the failure comes while appending.
    for (const std::size_t newBytes : {std::size_t{100'000}, std::size_t{3 << 20}}) {
        SCOPED_TRACE(newBytes);
        WriteOld(name);
        fillDisk();
        // The listing is taken after fillDisk, so any filler file counts as expected; only
        // something the writer leaves behind fails the comparison.
        const QStringList before = fixture::FolderEntries(folder);
        try {
            TextFileWriter writer(name);
            writer.AppendBytes(std::string(newBytes, 'n'));
            writer.Close();
            ADD_FAILURE() << "no error";
        } catch (const EWriteError& failure) {
            EXPECT_EQ(failure.Message(),
                      QStringLiteral("Cannot write file \"%1\". %2").arg(name, fixture::SystemReason(error)));
        }
        EXPECT_EQ(Contents(name), QByteArray("a much longer old content"));
        EXPECT_EQ(fixture::FolderEntries(folder), before);
    }
}

TEST(TextFileWriter, AFullDiskLeavesTheOldFileAndNothingBeside)
{
    const fixture::SmallFileSystem disk;
    if (!disk.Mounted())
        GTEST_SKIP() << "no tmpfs can be mounted here; FileSizeLimitStandsInForAFullDisk covers the write failure";
    ExpectFailedWritesLeaveTheOldFile(disk.Folder(), ENOSPC, [&] { disk.Fill(); });
}

TEST(TextFileWriter, FileSizeLimitStandsInForAFullDisk)
{
    QTemporaryDir dir;
    // 64 KiB is less than either size written, so both writes fail with EFBIG in place of ENOSPC.
    const fixture::FileSizeLimit limit(64 * 1024);
    ExpectFailedWritesLeaveTheOldFile(dir.path() + "/", EFBIG, [] {});
}

// Opening a read-only file for writing always failed; a rename could replace it, so the
// writer asks first. Checked as an unprivileged user, since permissions do not stop root.
TEST(TextFileWriter, AReadOnlyFileOrFolderIsRefusedAsBefore)
{
    struct Case {
        const char* what;
        mode_t file, folder;
    };
    // A 0444 file in a writable folder, and a writable file in a 0555 folder; the creation of each
    // must fail with EACCES.
    for (const Case& c : {Case{"read-only file", 0444, 0777}, Case{"read-only folder", 0666, 0555}}) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const QString name = dir.filePath("out.txt");
        WriteOld(name);
        ASSERT_EQ(::chmod(QFile::encodeName(name).constData(), c.file), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), c.folder), 0);
        {
            const fixture::UnprivilegedFileAccess nobody;
            try {
                TextFileWriter writer(name);
                writer.AppendBytes("new");
                writer.Close();
                ADD_FAILURE() << "written";
            } catch (const EFCreateError& error) {
                EXPECT_EQ(error.Message(),
                          QStringLiteral("Cannot create file \"%1\". %2").arg(name, fixture::SystemReason(EACCES)));
            }
        }
        // The folder is made writable again so that QTemporaryDir can remove its entries.
        ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0700), 0);
        EXPECT_EQ(Contents(name), QByteArray("a much longer old content"));
        EXPECT_EQ(fixture::FolderEntries(dir.path()), QStringList{"out.txt"});
    }
}

TEST(TextFileWriter, ReportsWhatCannotBeCreatedOrWritten)
{
    QTemporaryDir dir;
    // Missing folders are not created, so the constructor itself throws EFCreateError.
    const QString missing = dir.filePath("no/such/folder/out.txt");
    try {
        TextFileWriter writer(missing);
        FAIL() << "created a file in a missing folder";
    } catch (const EFCreateError& error) {
        // Only the prefix is checked; the system's reason text after it is not fixed here.
        EXPECT_TRUE(error.Message().startsWith(QStringLiteral("Cannot create file \"") + missing + "\"."))
            << error.what();
    }

    // A device has nothing to replace and is written directly; /dev/full fails as a full
    // disk does when the buffered lines go out.
    TextFileWriter full(QStringLiteral("/dev/full"));
    // Writes to /dev/full fail with ENOSPC. This short line is still in the buffer, so the failure
    // comes at Close as an EWriteError.
    full.AppendBytes("line\r\n");
    EXPECT_THROW(full.Close(), EWriteError);
}

}  // namespace
