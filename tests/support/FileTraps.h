#pragma once
// Files and file systems that make reading or writing fail or block: full disks,
// read-only files, pipes and sockets, and a guard that ends a test that hangs.

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <sys/resource.h>
#include <sys/types.h>

#include <functional>
#include <vector>

namespace fixture {

// Ends the process with a message when the guarded code has not returned after
// `seconds`: a test of something that used to block must fail, not wait forever.
class HangGuard {
public:
    explicit HangGuard(unsigned seconds = 60);
    ~HangGuard();
    HangGuard(const HangGuard&) = delete;
    HangGuard& operator=(const HangGuard&) = delete;
};

// A tmpfs of a few pages mounted on a fresh folder; Mounted() is false where this
// process may not mount (no root, or a container that forbids it).
class SmallFileSystem {
public:
    SmallFileSystem();
    ~SmallFileSystem();
    SmallFileSystem(const SmallFileSystem&) = delete;
    SmallFileSystem& operator=(const SmallFileSystem&) = delete;

    bool Mounted() const { return mounted_; }
    // The mount point, with a trailing "/".
    QString Folder() const { return dir_.path() + QLatin1Char('/'); }
    // Takes every free byte, with a file named ".filler".
    void Fill() const;

private:
    QTemporaryDir dir_;
    bool mounted_ = false;
};

// Writes past `bytes` into any file fail with EFBIG while it lives: a full disk that
// needs no mount.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved_{};
};

// File permissions are checked for an unprivileged user while it lives, also when
// the test runs as root (whom they do not stop): this thread's file-system user
// becomes "nobody". Does nothing for a user who is not root.
class UnprivilegedFileAccess {
public:
    UnprivilegedFileAccess();
    ~UnprivilegedFileAccess();
    UnprivilegedFileAccess(const UnprivilegedFileAccess&) = delete;
    UnprivilegedFileAccess& operator=(const UnprivilegedFileAccess&) = delete;

private:
    bool switched_ = false;
};

// A named pipe that nobody writes to, and a listening-less Unix socket file; both
// fail the test program with an exception when they cannot be made.
void MakeFifo(const QString& fileName);
void MakeSocketFile(const QString& fileName);

// A forked child of the test process, with a pipe each way. The child runs `body`
// with its ends of the pipes (to the parent, from the parent) and ends with _exit:
// 0 after body, 1 when body throws. Whatever ends it, the test process is untouched.
class ChildProcess {
public:
    explicit ChildProcess(const std::function<void(int toParent, int fromParent)>& body);
    // Kills and reaps a child that is still running.
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // Reads until `bytes` arrived or the child closed its end.
    QByteArray Read(qsizetype bytes) const;
    QByteArray ReadAll() const { return Read(1 << 30); }
    void Send(char byte) const;
    // Sends `signal` (none for 0) and returns the wait status of the child's end.
    int End(int signal = 0);

private:
    pid_t pid_ = -1;
    int fromChild_ = -1;
    int toChild_ = -1;
};

// How a child ended, for messages: "exit 0", "signal 9".
QString DescribeWaitStatus(int status);

// Writes all of `bytes` to `fd`: a child's report to the parent.
void WriteAll(int fd, const QByteArray& bytes);

// A system call that fails with `error` in this process from now on (or, with error
// 0, kills the process where it is made): when `argument` is given, only where that
// argument (its low 32 bits) has any bit of `anyBits` set, or is at least `atLeast`.
// Irreversible: for forked children only.
struct SystemCallFailure {
    long number;
    int error;
    int argument = -1;
    unsigned anyBits = 0;
    unsigned atLeast = 0;
};
void FailSystemCalls(const std::vector<SystemCallFailure>& failures);

// The names in a folder, hidden ones included, sorted.
QStringList FolderEntries(const QString& folder);

// The system's text for an error number, as the program's messages show it.
QString SystemReason(int error);

}  // namespace fixture
