#include "ReplacedFile.h"

#include "Errors.h"
#include "ReplacedFileLeftovers.h"

#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>
#include <utility>

namespace {

constexpr int NameAttempts = 100;

QString SystemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// Makes the rename itself last across a power failure. A folder that cannot be synced
// (some file systems refuse) changes nothing for the user: the file is already in place.
void SyncFolderOf(const QByteArray& file)
{
    const int fd = ::open(FolderOf(file).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

// The errors of a file system (or kernel) that cannot make a file without a name.
bool RefusesUnnamedFiles(int error)
{
    return error == EOPNOTSUPP || error == EISDIR || error == EINVAL;
}

// Locks a freshly created named file and checks that the name is still its own: the
// clean-up of another run may have taken it in the moment between the two. A file
// system without locks cannot be helped; the name is kept then.
bool LockedUnderItsName(int fd, const QByteArray& name)
{
    int locked;
    do
        locked = ::flock(fd, LOCK_EX);
    while (locked != 0 && errno == EINTR);
    return StillNamed(fd, AT_FDCWD, name.constData());
}

// Gives the unnamed file `fd` the name `name`, through /proc where it is mounted
// (any user may), or else by the descriptor itself (which needs a privilege).
int LinkUnnamed(int fd, const QByteArray& name)
{
    const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd);
    if (::linkat(AT_FDCWD, self.constData(), AT_FDCWD, name.constData(), AT_SYMLINK_FOLLOW) == 0)
        return 0;
    const int error = errno;
    if (error != ENOENT)
        return -1;
    if (::linkat(fd, "", AT_FDCWD, name.constData(), AT_EMPTY_PATH) == 0)
        return 0;
    if (errno != EEXIST)
        errno = error;
    return -1;
}

}  // namespace

ReplacedFile::ReplacedFile(const QString& fileName) : fullPath_(QFileInfo(fileName).absoluteFilePath())
{
    // Through a link, the file it points to is replaced, as writing in place would do.
    const QString linked = QFileInfo(fileName).canonicalFilePath();
    target_ = QFile::encodeName(linked.isEmpty() ? fullPath_ : linked);

    struct stat existing {};
    const bool exists = ::stat(target_.constData(), &existing) == 0;
    if (exists && !S_ISREG(existing.st_mode)) {
        OpenDirectly();
        return;
    }
    // A rename could replace a read-only file; opening it for writing never could.
    if (exists && ::faccessat(AT_FDCWD, target_.constData(), W_OK, AT_EACCESS) != 0)
        FailCreate(errno);
    if (!OpenUnnamed())
        OpenNamed();
    if (exists)
        KeepPermissions(existing.st_mode & 07777);
    RemoveLeftoversBeside(target_);
}

ReplacedFile::~ReplacedFile()
{
    Discard();
}

void ReplacedFile::OpenDirectly()
{
    direct_ = true;
    fd_ = ::open(target_.constData(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd_ < 0)
        FailCreate(errno);
    ::fcntl(fd_, F_SETFL, ::fcntl(fd_, F_GETFL) & ~O_NONBLOCK);
}

bool ReplacedFile::OpenUnnamed()
{
    fd_ = ::open(FolderOf(target_).constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    if (fd_ < 0) {
        if (RefusesUnnamedFiles(errno))
            return false;
        FailCreate(errno);
    }
    // Nobody else can open it yet; the lock is taken now so that it is held from the
    // moment the file gets a name.
    ::flock(fd_, LOCK_EX);
    return true;
}

void ReplacedFile::OpenNamed()
{
    for (int attempt = 0; fd_ < 0; ++attempt) {
        const QByteArray name = HiddenNameBeside(target_);
        const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0) {
            if (errno != EEXIST || attempt == NameAttempts)
                FailCreate(errno);
            continue;
        }
        if (LockedUnderItsName(fd, name)) {
            fd_ = fd;
            temporary_ = name;
        } else {
            ::close(fd);
            if (attempt == NameAttempts)
                FailCreate(EEXIST);
        }
    }
}

void ReplacedFile::LinkUnderHiddenName()
{
    for (int attempt = 0; temporary_.isEmpty(); ++attempt) {
        const QByteArray name = HiddenNameBeside(target_);
        if (LinkUnnamed(fd_, name) == 0)
            temporary_ = name;
        else if (errno != EEXIST || attempt == NameAttempts)
            FailWrite(errno);
    }
}

void ReplacedFile::Discard()
{
    // Unlinked before it is closed, so that the lock covers the name to the end.
    if (!temporary_.isEmpty())
        ::unlink(temporary_.constData());
    temporary_.clear();
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
}

void ReplacedFile::KeepPermissions(mode_t mode)
{
    // Some folders (network shares, ACL-managed ones) refuse a change of mode; where the
    // new file has the old mode anyway, nothing is lost. Otherwise a private file would
    // silently become readable by others, so it is not replaced.
    if (::fchmod(fd_, mode) == 0)
        return;
    const int error = errno;
    struct stat created {};
    if (::fstat(fd_, &created) == 0 && (created.st_mode & 07777) == mode)
        return;
    Discard();
    FailCreate(error, QStringLiteral("Its permissions cannot be kept: "));
}

void ReplacedFile::FailCreate(int error, const QString& cause) const
{
    throw EFCreateError(QStringLiteral("Cannot create file \"%1\". %2").arg(fullPath_, cause + SystemReason(error)));
}

void ReplacedFile::FailWrite(int error)
{
    Discard();
    throw EWriteError(QStringLiteral("Cannot write file \"%1\". %2").arg(fullPath_, SystemReason(error)));
}

void ReplacedFile::Write(const char* bytes, std::size_t count)
{
    // After a failure or Commit there is nothing left to write to.
    if (fd_ < 0)
        return;
    std::size_t done = 0;
    while (done < count) {
        const ssize_t written = ::write(fd_, bytes + done, count - done);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            FailWrite(written < 0 ? errno : ENOSPC);
        done += static_cast<std::size_t>(written);
    }
}

void ReplacedFile::Commit()
{
    if (fd_ < 0)
        return;
    if (direct_) {
        // Some file systems and devices report a failed write only here.
        if (::close(std::exchange(fd_, -1)) != 0 && errno != EINTR)
            FailWrite(errno);
        return;
    }
    if (::fsync(fd_) != 0)
        FailWrite(errno);
    // Some file systems report a failed write only when a descriptor is closed. A copy
    // keeps the file open, and with it the lock, for the link and the rename.
    const int copy = ::fcntl(fd_, F_DUPFD_CLOEXEC, 0);
    if (copy < 0)
        FailWrite(errno);
    if (::close(std::exchange(fd_, copy)) != 0 && errno != EINTR)
        FailWrite(errno);
    if (temporary_.isEmpty())
        LinkUnderHiddenName();
    if (::rename(temporary_.constData(), target_.constData()) != 0)
        FailWrite(errno);
    temporary_.clear();
    SyncFolderOf(target_);
    ::close(std::exchange(fd_, -1));
}
