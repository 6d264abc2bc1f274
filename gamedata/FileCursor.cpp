/*
 * Reads a file forward through one reusable buffer: Take serves bytes from the window of buffer_
 * between windowPos_ and windowEnd_, and Refill moves the unread rest to the front and reads more
 * when the window is short. Skip moves within the window or seeks past it and drops the window.
 * PeekInt32At reads at any offset with pread, leaving position_ and the descriptor's offset alone.
 * A read that cannot be met leaves position_ where it began, so FailEndsEarly names that byte.
 */
#include "FileCursor.h"

#include "Errors.h"
#include "InputFile.h"

#include <QFileInfo>

#include <unistd.h>
#include <algorithm>
#include <cerrno>

namespace {

constexpr std::int64_t BlockSize = 1 << 20;

QString SystemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

}  // namespace

FileCursor::FileCursor(const QString& fileName) : fullPath_(QFileInfo(fileName).absoluteFilePath())
{
    const InputFile file = OpenInputFile(fileName);
    fd_ = file.fd;
    size_ = file.size;
    // A 10-byte file gets a 64-byte buffer and a 5 MiB file gets 1 MiB; Refill grows it for a
    // single larger read.
    buffer_.resize(static_cast<std::size_t>(std::min(BlockSize, std::max<std::int64_t>(size_, 64))));
}

FileCursor::~FileCursor()
{
    ::close(fd_);
}

void FileCursor::FailEndsEarly(std::int64_t count, const QString& what) const
{
    throw EReadError(QStringLiteral("The file \"%1\" ends early, at byte %2: reading %3 needs %4 bytes from byte %5")
                         .arg(fullPath_)
                         .arg(size_)
                         .arg(what)
                         .arg(count)
                         .arg(position_));
}

std::int64_t FileCursor::ReadInto(unsigned char* target, std::int64_t count)
{
    std::int64_t done = 0;
    // read may return fewer bytes than asked: the loop retries after EINTR and stops at end of
    // file, returning what it got.
    while (done < count) {
        const ssize_t got = ::read(fd_, target + done, static_cast<std::size_t>(count - done));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            throw EReadError(QStringLiteral("Cannot read file \"%1\". %2").arg(fullPath_, SystemReason(errno)));
        if (got == 0)
            break;
        done += got;
    }
    return done;
}

const unsigned char* FileCursor::Refill(std::int64_t count)
{
    // Checked against the size first, so that no count read from the file sizes a buffer
    // beyond what the file holds.
    if (count < 0 || count > Remaining())
        return nullptr;

    // The kept bytes begin at position_, so Remaining already counts them: with 3 kept and 8
    // wanted, the read asks for the smaller of the buffer size and Remaining, less those 3.
    const std::int64_t kept = windowEnd_ - windowPos_;
    if (count > static_cast<std::int64_t>(buffer_.size()))
        buffer_.resize(static_cast<std::size_t>(count));
    std::memmove(buffer_.data(), buffer_.data() + windowPos_, static_cast<std::size_t>(kept));
    windowPos_ = 0;
    windowEnd_ = kept;
    const std::int64_t wanted = std::min<std::int64_t>(static_cast<std::int64_t>(buffer_.size()), Remaining()) - kept;
    windowEnd_ += ReadInto(buffer_.data() + kept, wanted);
    // The file may have shrunk since it was opened.
    if (windowEnd_ < count) {
        // Lowering size_ to the bytes really there makes the ends-early message report the file's
        // actual end.
        size_ = position_ + windowEnd_;
        return nullptr;
    }
    windowPos_ = count;
    position_ += count;
    return buffer_.data();
}

bool FileCursor::SkipBytes(std::int64_t count)
{
    if (count < 0 || count > Remaining())
        return false;
    const std::int64_t buffered = windowEnd_ - windowPos_;
    if (count <= buffered) {
        windowPos_ += count;
    } else {
        // The descriptor's offset already stands past the buffered bytes, so it is set absolutely,
        // and the stale window is dropped.
        if (::lseek(fd_, static_cast<off_t>(position_ + count), SEEK_SET) < 0)
            throw EReadError(QStringLiteral("Cannot read file \"%1\". %2").arg(fullPath_, SystemReason(errno)));
        windowPos_ = windowEnd_ = 0;
    }
    position_ += count;
    return true;
}

std::optional<std::int32_t> FileCursor::PeekInt32At(std::int64_t offset) const
{
    unsigned char bytes[4];
    if (offset < 0 || offset > size_ - 4 || ::pread(fd_, bytes, 4, static_cast<off_t>(offset)) != 4)
        return std::nullopt;
    return ::Int32At(bytes);
}
