/*
 * Gathers bytes in an 8 MiB buffer and passes them to the descriptor one full buffer at a time;
 * Int32 splits a value into little-endian bytes first. Written counts only flushed bytes, so it is
 * complete after Close.
 */
#include "BinaryFileWriter.h"

#include <fcntl.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace {

constexpr std::size_t BufferSize = 8u << 20;

[[noreturn]] void Fail(const std::string& what, const std::string& fileName)
{
    throw std::runtime_error(what + " " + fileName + ": " + std::strerror(errno));
}

}  // namespace

BinaryFileWriter::BinaryFileWriter(const std::string& fileName) : fileName_(fileName), buffer_(BufferSize)
{
    // O_TRUNC empties a file that already exists.
    fd_ = ::open(fileName.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd_ < 0)
        Fail("cannot create", fileName);
}

BinaryFileWriter::~BinaryFileWriter()
{
    if (fd_ >= 0)
        ::close(fd_);
}

void BinaryFileWriter::Int32(std::int32_t value)
{
    // Going through unsigned keeps the shifts defined for negative values: -2 gives the bytes FE
    // FF FF FF.
    const auto bits = static_cast<std::uint32_t>(value);
    const unsigned char bytes[4] = {
        static_cast<unsigned char>(bits),
        static_cast<unsigned char>(bits >> 8),
        static_cast<unsigned char>(bits >> 16),
        static_cast<unsigned char>(bits >> 24),
    };
    Bytes(bytes, sizeof bytes);
}

void BinaryFileWriter::Bytes(const void* data, std::size_t count)
{
    const auto* bytes = static_cast<const unsigned char*>(data);
    while (count > 0) {
        // Flushes only when full, so one large call goes out in 8 MiB pieces.
        if (used_ == buffer_.size())
            Flush();
        const std::size_t part = std::min(count, buffer_.size() - used_);
        std::memcpy(buffer_.data() + used_, bytes, part);
        used_ += part;
        bytes += part;
        count -= part;
    }
}

void BinaryFileWriter::Flush()
{
    std::size_t done = 0;
    while (done < used_) {
        const ssize_t wrote = ::write(fd_, buffer_.data() + done, used_ - done);
        // A signal interruption is retried, and a short write carries on from where it stopped.
        if (wrote < 0 && errno == EINTR)
            continue;
        if (wrote < 0)
            Fail("cannot write", fileName_);
        done += static_cast<std::size_t>(wrote);
    }
    written_ += used_;
    used_ = 0;
}

void BinaryFileWriter::Close()
{
    Flush();
    if (::close(fd_) != 0) {
        // Cleared before the throw, so the destructor does not close this descriptor again.
        fd_ = -1;
        Fail("cannot close", fileName_);
    }
    fd_ = -1;
}
