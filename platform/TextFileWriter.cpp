#include "TextFileWriter.h"

#include "Errors.h"
#include "Utf8.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

TextFileWriter::TextFileWriter(const QString& fileName) : fullPath_(QFileInfo(fileName).absoluteFilePath())
{
    fd_ = ::open(QFile::encodeName(fileName).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd_ < 0)
        throw EFCreateError(QStringLiteral("Cannot create file \"%1\". %2")
                                .arg(fullPath_, QString::fromLocal8Bit(std::strerror(errno))));
    buffer_.reserve(FlushSize + 256);
}

TextFileWriter::~TextFileWriter()
{
    if (fd_ < 0)
        return;
    try {
        Flush();
    } catch (...) {
        // Already failing: the error that got us here is the one to report.
    }
    ::close(fd_);
}

void TextFileWriter::FailWrite(int error)
{
    throw EWriteError(QStringLiteral("Cannot write file \"%1\". %2").arg(fullPath_, QString::fromLocal8Bit(std::strerror(error))));
}

void TextFileWriter::Flush()
{
    std::size_t done = 0;
    while (done < buffer_.size()) {
        const ssize_t written = ::write(fd_, buffer_.data() + done, buffer_.size() - done);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            buffer_.clear();
            FailWrite(written < 0 ? errno : ENOSPC);
        }
        done += static_cast<std::size_t>(written);
    }
    buffer_.clear();
}

void TextFileWriter::Close()
{
    if (fd_ < 0)
        return;
    Flush();
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0)
        FailWrite(errno);
}

void TextFileWriter::AppendUtf16(const char16_t* units, qsizetype count)
{
    AppendUtf8(buffer_, units, count);
    if (buffer_.size() >= FlushSize)
        Flush();
}
