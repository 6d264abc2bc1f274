#include "ReplacedFile.h"

#include "Errors.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>

namespace {

QString SystemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// Hidden and in the target's own folder, so that the rename stays on one file system.
QByteArray NameBeside(const QByteArray& target)
{
    const qsizetype slash = target.lastIndexOf('/');
    return target.left(slash + 1) + '.' + target.mid(slash + 1) + '.' +
           QByteArray::number(QRandomGenerator::global()->generate64(), 36);
}

// Makes the rename itself last across a power failure. A folder that cannot be synced
// (some file systems refuse) changes nothing for the user: the file is already in place.
void SyncFolderOf(const QByteArray& file)
{
    const qsizetype slash = file.lastIndexOf('/');
    const QByteArray folder = slash <= 0 ? QByteArray("/") : file.left(slash);
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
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
        fd_ = ::open(target_.constData(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd_ < 0)
            FailCreate(errno);
        ::fcntl(fd_, F_SETFL, ::fcntl(fd_, F_GETFL) & ~O_NONBLOCK);
        return;
    }
    // A rename could replace a read-only file; opening it for writing never could.
    if (exists && ::faccessat(AT_FDCWD, target_.constData(), W_OK, AT_EACCESS) != 0)
        FailCreate(errno);
    for (int attempt = 0; fd_ < 0; ++attempt) {
        temporary_ = NameBeside(target_);
        fd_ = ::open(temporary_.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd_ < 0 && (errno != EEXIST || attempt == 100)) {
            const int error = errno;
            temporary_.clear();
            FailCreate(error);
        }
    }
    if (exists)
        ::fchmod(fd_, existing.st_mode & 07777);
}

ReplacedFile::~ReplacedFile()
{
    Discard();
}

void ReplacedFile::Discard()
{
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
    if (!temporary_.isEmpty())
        ::unlink(temporary_.constData());
    temporary_.clear();
}

void ReplacedFile::FailCreate(int error) const
{
    throw EFCreateError(QStringLiteral("Cannot create file \"%1\". %2").arg(fullPath_, SystemReason(error)));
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
    if (!temporary_.isEmpty() && ::fsync(fd_) != 0)
        FailWrite(errno);
    const int fd = fd_;
    fd_ = -1;
    // Some file systems report a failed write only here.
    if (::close(fd) != 0 && errno != EINTR)
        FailWrite(errno);
    if (temporary_.isEmpty())
        return;
    if (::rename(temporary_.constData(), target_.constData()) != 0)
        FailWrite(errno);
    temporary_.clear();
    SyncFolderOf(target_);
}
