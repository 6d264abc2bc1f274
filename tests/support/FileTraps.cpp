/*
 * Linux test helpers that put code under hard conditions: an alarm that ends a blocked test, a
 * small tmpfs that can be filled, a lowered file-size limit, file access as an unprivileged user,
 * named pipes and socket files, a forked child joined by two pipes, and a seccomp filter that
 * makes chosen system calls fail. The guard classes change process-wide state in their
 * constructors and restore it in their destructors, so their lifetimes should nest inside the
 * test. ChildProcess gives its body one pipe end for writing up and one for reading down; the
 * parent uses the other ends and reaps the child with End.
 */
#include "FileTraps.h"

#include <QDir>
#include <QFile>

#include <fcntl.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/fsuid.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstddef>
#include <cstring>
#include <stdexcept>
#include <vector>

namespace fixture {

namespace {

// Runs as the SIGALRM handler, so it uses only write and _exit, which are async-signal-safe, and
// ends the process with code 3 without running destructors.
void OnHang(int)
{
    // The size minus one leaves out the terminating NUL.
    static const char message[] = "\nHangGuard: the test blocked and was ended\n";
    (void)!::write(STDERR_FILENO, message, sizeof message - 1);
    ::_exit(3);
}

constexpr uid_t Nobody = 65534;

}  // namespace

// A later alarm call anywhere in the process replaces this one; the destructor disarms it with
// alarm(0).
HangGuard::HangGuard(unsigned seconds)
{
    struct sigaction action {};
    action.sa_handler = OnHang;
    ::sigaction(SIGALRM, &action, nullptr);
    ::alarm(seconds);
}

HangGuard::~HangGuard()
{
    ::alarm(0);
}

SmallFileSystem::SmallFileSystem()
{
    const QByteArray path = QFile::encodeName(dir_.path());
    // Mounting needs privilege; if the temporary folder is invalid or the mount fails, mounted_
    // stays false and the destructor unmounts nothing.
    mounted_ =
        dir_.isValid() && ::mount("tmpfs", path.constData(), "tmpfs", MS_NOSUID | MS_NODEV, "size=64k,mode=0777") == 0;
}

SmallFileSystem::~SmallFileSystem()
{
    // MNT_DETACH unmounts even while files on it are still open.
    if (mounted_)
        ::umount2(QFile::encodeName(dir_.path()).constData(), MNT_DETACH);
}

void SmallFileSystem::Fill() const
{
    const int fd = ::open(QFile::encodeName(Folder() + ".filler").constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0)
        throw std::runtime_error("cannot create the filler file");
    const char block[4096] = {};
    // Full blocks go in until a write returns 0 or fails, for example with ENOSPC; the single-byte
    // loop then uses up what remains.
    while (::write(fd, block, sizeof block) > 0) {
    }
    // A last partial block takes what is left under a page.
    while (::write(fd, block, 1) > 0) {
    }
    ::close(fd);
}

FileSizeLimit::FileSizeLimit(rlim_t bytes)
{
    // Past the limit a write fails with EFBIG instead of raising SIGXFSZ.
    ::signal(SIGXFSZ, SIG_IGN);
    ::getrlimit(RLIMIT_FSIZE, &saved_);
    // Only the soft limit changes; the hard limit stays, so the destructor can raise the soft
    // limit back.
    rlimit limit = saved_;
    limit.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limit);
}

FileSizeLimit::~FileSizeLimit()
{
    ::setrlimit(RLIMIT_FSIZE, &saved_);
}

UnprivilegedFileAccess::UnprivilegedFileAccess()
{
    // Without root there are no bypassing capabilities, and nothing is switched or restored.
    if (::geteuid() != 0)
        return;
    // Leaving file-system user 0 also drops the capabilities that bypass permissions.
    ::setfsgid(Nobody);
    ::setfsuid(Nobody);
    switched_ = true;
}

UnprivilegedFileAccess::~UnprivilegedFileAccess()
{
    if (!switched_)
        return;
    ::setfsuid(0);
    ::setfsgid(0);
}

void MakeFifo(const QString& fileName)
{
    if (::mkfifo(QFile::encodeName(fileName).constData(), 0666) != 0)
        throw std::runtime_error("cannot make a named pipe");
}

void MakeSocketFile(const QString& fileName)
{
    const QByteArray path = QFile::encodeName(fileName);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // sun_path needs room for a terminating NUL, which the zeroed address supplies, so a path that
    // fills the array is refused.
    if (path.size() >= static_cast<qsizetype>(sizeof address.sun_path))
        throw std::runtime_error("socket path too long");
    std::memcpy(address.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    // Binding creates the socket file, and the file remains after the descriptor is closed.
    const bool bound = fd >= 0 && ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    if (fd >= 0)
        ::close(fd);
    if (!bound)
        throw std::runtime_error("cannot make a socket file");
}

ChildProcess::ChildProcess(const std::function<void(int, int)>& body)
{
    int up[2], down[2];
    if (::pipe2(up, O_CLOEXEC) != 0 || ::pipe2(down, O_CLOEXEC) != 0)
        throw std::runtime_error("cannot make pipes");
    pid_ = ::fork();
    if (pid_ < 0)
        throw std::runtime_error("cannot fork");
    // In the child, an exception from body gives exit code 1; _exit skips the static destructors
    // and atexit handlers copied by fork.
    if (pid_ == 0) {
        ::close(up[0]);
        ::close(down[1]);
        int code = 0;
        try {
            body(up[1], down[0]);
        } catch (...) {
            code = 1;
        }
        ::_exit(code);
    }
    ::close(up[1]);
    ::close(down[0]);
    fromChild_ = up[0];
    toChild_ = down[1];
}

ChildProcess::~ChildProcess()
{
    // A child still running is killed and reaped, so no zombie remains.
    if (pid_ > 0)
        End(SIGKILL);
    ::close(fromChild_);
    ::close(toChild_);
}

QByteArray ChildProcess::Read(qsizetype bytes) const
{
    QByteArray read;
    char buffer[4096];
    // Stops early on end of file or error, so the result can be short: if 10 bytes are asked for
    // and the child writes 4 and exits, 4 come back.
    while (read.size() < bytes) {
        const ssize_t got = ::read(fromChild_, buffer,
                                   std::min<std::size_t>(sizeof buffer, static_cast<std::size_t>(bytes - read.size())));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        read.append(buffer, got);
    }
    return read;
}

void ChildProcess::Send(char byte) const
{
    (void)!::write(toChild_, &byte, 1);
}

int ChildProcess::End(int signal)
{
    // With signal 0 it only waits for a child that ends by itself; resetting pid_ keeps the
    // destructor from ending it again.
    if (signal != 0)
        ::kill(pid_, signal);
    int status = 0;
    while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
    pid_ = -1;
    return status;
}

// A child killed by SIGKILL gives "signal 9"; _exit(1) gives "exit 1".
QString DescribeWaitStatus(int status)
{
    if (WIFSIGNALED(status))
        return QStringLiteral("signal %1").arg(WTERMSIG(status));
    return QStringLiteral("exit %1").arg(WEXITSTATUS(status));
}

void WriteAll(int fd, const QByteArray& bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t written = ::write(fd, bytes.constData() + done, static_cast<std::size_t>(bytes.size() - done));
        if (written < 0 && errno == EINTR)
            continue;
        // On an error other than EINTR it returns silently, with only part of the bytes written.
        if (written <= 0)
            return;
        done += written;
    }
}

void FailSystemCalls(const std::vector<SystemCallFailure>& failures)
{
    // Per failure: load the call's number, skip the rest unless it matches, test the
    // argument where one is given, return the error.
    std::vector<sock_filter> program;
    for (const SystemCallFailure& failure : failures) {
        const bool tested = failure.argument >= 0;
        // The jump below skips this many instructions when the call number differs: the RET alone,
        // or the argument load, the test and the RET.
        const auto body = static_cast<unsigned char>(tested ? 3 : 1);
        program.push_back(BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)));
        program.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<unsigned>(failure.number), 0, body));
        if (tested) {
            // Each argument is 64 bits wide, so a 32-bit load here reads only the low half on a
            // little-endian machine.
            const auto offset = static_cast<unsigned>(offsetof(seccomp_data, args) + 8 * failure.argument);
            program.push_back(BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offset));
            if (failure.anyBits != 0)
                program.push_back(BPF_JUMP(BPF_JMP | BPF_JSET | BPF_K, failure.anyBits, 0, 1));
            else
                program.push_back(BPF_JUMP(BPF_JMP | BPF_JGE | BPF_K, failure.atLeast, 0, 1));
        }
        // An error of 0 kills the process; otherwise the errno is masked to the 16 bits the return
        // value holds.
        const unsigned action = failure.error == 0
                                    ? SECCOMP_RET_KILL_PROCESS
                                    : SECCOMP_RET_ERRNO | (static_cast<unsigned>(failure.error) & 0xFFFF);
        program.push_back(BPF_STMT(BPF_RET | BPF_K, action));
    }
    // Any call that matches no failure is allowed.
    program.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
    const sock_fprog filter{static_cast<unsigned short>(program.size()), program.data()};
    // PR_SET_NO_NEW_PRIVS lets an unprivileged process install the filter, which cannot be removed
    // afterwards and is inherited by children.
    if (::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 || ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &filter) != 0)
        throw std::runtime_error("cannot install a system-call filter");
}

QStringList FolderEntries(const QString& folder)
{
    // Hidden and system entries are included and sorted by name, without . and ..
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

QString SystemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

}  // namespace fixture
