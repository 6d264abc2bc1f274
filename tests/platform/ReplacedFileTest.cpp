// Killed and failing writes: the old file stays, and what a killed run leaves beside
// the target is removed by the next write of that target, never while its writer lives
// and never anything else. Runs that are killed or fail on purpose run in forked children.

#include "Errors.h"
#include "FileTraps.h"
#include "GameFileWriter.h"
#include "ReplacedFileLeftovers.h"
#include "TextFileWriter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "QtPrinters.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cerrno>
#include <csignal>
#include <functional>
#include <string>
#include <vector>

namespace {

using fixture::SystemCallFailure;

const QByteArray Old("the old content, kept byte for byte");

// The folder's names apart from the target.
QStringList Beside(const QString& folder)
{
    QStringList names = fixture::FolderEntries(folder);
    names.removeAll(QStringLiteral("out.txt"));
    return names;
}

// This process can make no file without a name, as on a file system that refuses O_TMPFILE.
const SystemCallFailure NoUnnamedFiles{SYS_openat, EOPNOTSUPP, 2, O_TMPFILE & ~O_DIRECTORY};

void WriteNew(const QString& name, const QByteArray& bytes)
{
    TextFileWriter writer(name);
    writer.AppendBytes(bytes.toStdString());
    writer.Close();
}

TEST(ReplacedFile, AKilledRunLeavesAtMostItsOwnFileWhichTheNextWriteRemoves)
{
    struct KilledRun {
        const char* what;
        std::vector<SystemCallFailure> trap;
        bool diesByItself;  // at the trap, in Close; else killed with SIGKILL while it writes
        int leftovers;
    };
    const KilledRun runs[] = {
        {"unnamed file, killed while it writes", {}, false, 0},
        {"named file, killed while it writes", {NoUnnamedFiles}, false, 1},
        // The one moment an unnamed file has a name: linked in, not yet renamed.
        {"unnamed file, killed between link and rename",
         {{SYS_rename, 0}, {SYS_renameat, 0}, {SYS_renameat2, 0}},
         true,
         1},
    };
    for (const KilledRun& run : runs) {
        SCOPED_TRACE(run.what);
        QTemporaryDir dir;
        const QString name = dir.filePath("out.txt");
        fixture::WriteFile(name, Old);
        fixture::ChildProcess child([&](int toParent, int) {
            fixture::FailSystemCalls(run.trap);
            TextFileWriter writer(name);
            const std::string block(1 << 20, 'n');
            for (int i = 0; i < 32; ++i) {
                writer.AppendBytes(block);
                if (i == 8)
                    fixture::WriteAll(toParent, "w");
            }
            if (run.diesByItself)
                writer.Close();
            ::pause();
        });
        ASSERT_EQ(child.Read(1), QByteArray("w"));
        const int status = child.End(run.diesByItself ? 0 : SIGKILL);
        ASSERT_TRUE(WIFSIGNALED(status)) << fixture::DescribeWaitStatus(status).toStdString();

        EXPECT_TRUE(fixture::ReadFile(name) == Old) << "the old file changed";
        const QStringList left = Beside(dir.path());
        ASSERT_EQ(left.size(), run.leftovers) << left.join(' ').toStdString();
        for (const QString& leftover : left)
            EXPECT_TRUE(IsHiddenNameOf("out.txt", QFile::encodeName(leftover))) << leftover.toStdString();

        WriteNew(name, "new");
        EXPECT_EQ(fixture::ReadFile(name), QByteArray("new"));
        EXPECT_EQ(Beside(dir.path()), QStringList());
    }
}

TEST(ReplacedFile, AWriteRemovesOnlyUnlockedRegularFilesOfItsOwnHiddenNames)
{
    QTemporaryDir dir;
    const QString folder = dir.path() + "/";
    fixture::WriteFile(folder + "out.txt", Old);
    fixture::WriteFile(folder + "linked", "x");
    enum Kind { File, Folder, Link, Pipe };
    const struct {
        const char* name;
        Kind kind;
        bool removed;
    } entries[] = {
        {".out.txt.0123456789abc", File, true},
        {".out.txt.000000000lock", File, false},  // locked below, as a live writer holds it
        {".out.txt.0000000000dir", Folder, false},
        {".out.txt.000000000link", Link, false},
        {".out.txt.000000000pipe", Pipe, false},  // also never opened in a way that waits
        {".out.txt.bak", File, false},
        {".out.txt.0123456789ab", File, false},    // one character short
        {".out.txt.0123456789abcd", File, false},  // one too many
        {".out.txt.0123456789ABC", File, false},
        {"out.txt.0123456789abc", File, false},  // not hidden
        {".other.txt.0123456789abc", File, false},
        {".out.txt.old.0123456789abc", File, false},  // a leftover of out.txt.old
        {".0123456789abc", File, false},
    };
    QStringList kept = {QStringLiteral("linked")};
    for (const auto& entry : entries) {
        const QString path = folder + entry.name;
        switch (entry.kind) {
        case File:
            fixture::WriteFile(path, "x");
            break;
        case Folder:
            ASSERT_TRUE(QDir().mkdir(path));
            break;
        case Link:
            ASSERT_TRUE(QFile::link(folder + "linked", path));
            break;
        case Pipe:
            fixture::MakeFifo(path);
            break;
        }
        if (!entry.removed)
            kept << entry.name;
    }
    kept.sort();
    const QString locked = folder + ".out.txt.000000000lock";
    const int holder = ::open(QFile::encodeName(locked).constData(), O_RDONLY | O_CLOEXEC);
    ASSERT_EQ(::flock(holder, LOCK_EX), 0);

    const fixture::HangGuard guard;
    WriteNew(folder + "out.txt", "new");
    EXPECT_EQ(Beside(folder), kept);

    // Once its writer is gone, it is a leftover like any other.
    ::close(holder);
    WriteNew(folder + "out.txt", "newer");
    kept.removeAll(".out.txt.000000000lock");
    EXPECT_EQ(Beside(folder), kept);
    EXPECT_EQ(fixture::ReadFile(folder + "out.txt"), QByteArray("newer"));
}

// Two runs write the same target at once; the first has a named file, as where the
// file system refuses unnamed ones.
TEST(ReplacedFile, AWriteLeavesTheFileOfALiveWriterOfTheSameTarget)
{
    QTemporaryDir dir;
    const QString name = dir.filePath("out.txt");
    fixture::WriteFile(name, Old);
    fixture::ChildProcess first([&](int toParent, int fromParent) {
        fixture::FailSystemCalls({NoUnnamedFiles});
        TextFileWriter writer(name);
        writer.AppendBytes(std::string(2 << 20, 'f'));
        fixture::WriteAll(toParent, "w");
        char go = 0;
        (void)!::read(fromParent, &go, 1);
        writer.Close();
    });
    ASSERT_EQ(first.Read(1), QByteArray("w"));
    ASSERT_EQ(Beside(dir.path()).size(), 1);

    WriteNew(name, "second");
    EXPECT_EQ(fixture::ReadFile(name), QByteArray("second"));
    EXPECT_EQ(Beside(dir.path()).size(), 1) << "the first run's file was taken";

    first.Send('g');
    const int status = first.End();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << fixture::DescribeWaitStatus(status).toStdString();
    EXPECT_TRUE(fixture::ReadFile(name) == QByteArray(2 << 20, 'f')) << "not the first run's content";
    EXPECT_EQ(Beside(dir.path()), QStringList());
}

// A failure at any step keeps the old file and leaves nothing beside it, for both
// kinds of new file; without a failure the named kind works as the unnamed one does.
// The new file has the old one's permissions, or it does not replace it.
TEST(ReplacedFile, AFailureAtAnyStepKeepsTheOldFileAndLeavesNothing)
{
    // The writer's own writes, which go out in blocks of a megabyte; small writes (a
    // sanitizer's own, for one) go through.
    const SystemCallFailure anyWrite{SYS_write, ENOSPC, 2, 0, 1 << 16};
    const SystemCallFailure anyClose{SYS_close, EIO, 0, 0, 3};
    const SystemCallFailure fsyncs{SYS_fsync, EIO};
    const std::vector<SystemCallFailure> renames = {{SYS_rename, EIO}, {SYS_renameat, EIO}, {SYS_renameat2, EIO}};
    struct Case {
        const char* what;
        std::vector<SystemCallFailure> failures;
        int error;  // 0: written
        bool atCreation = false;
        const char* reasonBefore = "";  // before the system's text in the message
        mode_t oldMode = 0640;          // the new file's would be 0644 by the umask
    };
    const SystemCallFailure fchmods{SYS_fchmod, EPERM};
    const char* const modeNotKept = "Its permissions cannot be kept: ";
    const Case cases[] = {
        {"unnamed: open", {{SYS_openat, EACCES, 2, O_TMPFILE & ~O_DIRECTORY}}, EACCES, true},
        {"unnamed: fchmod", {fchmods}, EPERM, true, modeNotKept},
        {"unnamed: fchmod, the mode the same anyway", {fchmods}, 0, false, "", 0644},
        {"unnamed: write", {anyWrite}, ENOSPC},
        {"unnamed: fsync", {fsyncs}, EIO},
        {"unnamed: close", {anyClose}, EIO},
        {"unnamed: link", {{SYS_linkat, EIO}}, EIO},
        {"unnamed: rename", renames, EIO},
        {"named: no failure", {NoUnnamedFiles}, 0},
        {"named: open", {NoUnnamedFiles, {SYS_openat, EACCES, 2, O_CREAT}}, EACCES, true},
        {"named: fchmod", {NoUnnamedFiles, fchmods}, EPERM, true, modeNotKept},
        {"named: write", {NoUnnamedFiles, anyWrite}, ENOSPC},
        {"named: fsync", {NoUnnamedFiles, fsyncs}, EIO},
        {"named: close", {NoUnnamedFiles, anyClose}, EIO},
        {"named: rename", {NoUnnamedFiles, renames[0], renames[1], renames[2]}, EIO},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const QString name = dir.filePath("out.txt");
        fixture::WriteFile(name, Old);
        ASSERT_EQ(::chmod(QFile::encodeName(name).constData(), c.oldMode), 0);
        const QByteArray newBytes(3 << 20, 'n');
        fixture::ChildProcess child([&](int toParent, int) {
            ::umask(022);
            fixture::FailSystemCalls(c.failures);
            try {
                WriteNew(name, newBytes);
                fixture::WriteAll(toParent, "written");
            } catch (const EError& error) {
                fixture::WriteAll(toParent, error.Message().toUtf8());
            }
        });
        const QString reported = QString::fromUtf8(child.ReadAll());
        const int status = child.End();
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << fixture::DescribeWaitStatus(status).toStdString();
        if (c.error == 0) {
            EXPECT_EQ(reported, QStringLiteral("written"));
            EXPECT_TRUE(fixture::ReadFile(name) == newBytes) << "not the new content";
        } else {
            EXPECT_EQ(reported, QStringLiteral("Cannot %1 file \"%2\". %3%4")
                                    .arg(c.atCreation ? "create" : "write", name, QLatin1String(c.reasonBefore),
                                         fixture::SystemReason(c.error)));
            EXPECT_TRUE(fixture::ReadFile(name) == Old) << "the old file changed";
        }
        struct stat after {};
        ASSERT_EQ(::stat(QFile::encodeName(name).constData(), &after), 0);
        EXPECT_EQ(after.st_mode & 07777, c.oldMode) << "the permissions changed";
        EXPECT_EQ(Beside(dir.path()), QStringList());
    }
}

}  // namespace
