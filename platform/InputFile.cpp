/*
 * Reads whole files, first opening them only when they are regular files. OpenInputFile opens
 * without blocking, checks the type with fstat, then switches the descriptor back to blocking
 * reads. ReadInputFile reads until end of file into a buffer that grows as needed, and closes the
 * descriptor on both success and failure. Failures raise EFOpenError or EReadError with the
 * absolute path and the system's reason.
 */
#include "InputFile.h"

#include "Errors.h"

#include <QFile>
#include <QFileInfo>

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

[[noreturn]] void FailOpen(const QString& fileName, const QString& reason)
{
    throw EFOpenError(
        QStringLiteral("Cannot open file \"%1\". %2").arg(QFileInfo(fileName).absoluteFilePath(), reason));
}

}  // namespace

InputFile OpenInputFile(const QString& FileName)
{
    // Without O_NONBLOCK, opening a pipe that nobody writes to never returns.
    const int fd = ::open(QFile::encodeName(FileName).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        FailOpen(FileName, SystemReason(errno));
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        const int error = errno;
        ::close(fd);
        FailOpen(FileName, SystemReason(error));
    }
    if (!S_ISREG(info.st_mode)) {
        ::close(fd);
        // A folder gets the system's "Is a directory" text; pipes, devices and sockets get a text
        // of their own.
        FailOpen(FileName, S_ISDIR(info.st_mode) ? SystemReason(EISDIR) : QStringLiteral("Not a regular file"));
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return {fd, info.st_size};
}

QByteArray ReadInputFile(const QString& FileName)
{
    const InputFile file = OpenInputFile(FileName);
    QByteArray bytes;
    // The size is a first guess only: the file may change while it is read.
    bytes.resize(static_cast<qsizetype>(file.size) + 1);
    qsizetype done = 0;
    for (;;) {
        // The file grew, or reported size 0: the buffer doubles, so a 0-size file grows from 1
        // byte to 2, 4 and so on.
        if (done == bytes.size())
            bytes.resize(bytes.size() * 2);
        const ssize_t got = ::read(file.fd, bytes.data() + done, static_cast<std::size_t>(bytes.size() - done));
        // A read interrupted by a signal is retried.
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            const int error = errno;
            ::close(file.fd);
            throw EReadError(QStringLiteral("Cannot read file \"%1\". %2")
                                 .arg(QFileInfo(FileName).absoluteFilePath(), SystemReason(error)));
        }
        if (got == 0)
            break;
        done += got;
    }
    ::close(file.fd);
    // The unused tail of the buffer is dropped.
    bytes.truncate(done);
    return bytes;
}
