#include "TextFileWriter.h"

#include "Errors.h"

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
    for (qsizetype i = 0; i < count; ++i) {
        const char32_t unit = units[i];
        if (unit < 0x80) {
            buffer_.push_back(static_cast<char>(unit));
            continue;
        }
        char32_t code = unit;
        if (unit >= 0xD800 && unit <= 0xDFFF) {
            const bool pairs = unit < 0xDC00 && i + 1 < count && units[i + 1] >= 0xDC00 && units[i + 1] <= 0xDFFF;
            code = pairs ? 0x10000 + ((unit - 0xD800) << 10) + (units[++i] - 0xDC00) : 0xFFFD;
        }
        if (code < 0x800) {
            buffer_.push_back(static_cast<char>(0xC0 | (code >> 6)));
        } else if (code < 0x10000) {
            buffer_.push_back(static_cast<char>(0xE0 | (code >> 12)));
            buffer_.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        } else {
            buffer_.push_back(static_cast<char>(0xF0 | (code >> 18)));
            buffer_.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
            buffer_.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        }
        buffer_.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    }
    if (buffer_.size() >= FlushSize)
        Flush();
}
