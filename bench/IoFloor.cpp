/*
 * Reads the two inputs to their end through one caller-owned buffer, then writes a given number of
 * bytes into a ReplacedFile and commits it last. The timing loop calls RunIoFloor again and again
 * with the same buffer. FileHandle closes each descriptor it opened, and Fail turns the current
 * errno into the exception text.
 */
#include "IoFloor.h"

#include "ReplacedFile.h"

#include <fcntl.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace {

// Must run straight after the failing call, before anything else can change errno.
[[noreturn]] void Fail(const char* what, const std::string& fileName)
{
    throw std::runtime_error(std::string(what) + " " + fileName + ": " + std::strerror(errno));
}

class FileHandle {
public:
    FileHandle(const std::string& fileName, int flags) : fd_(::open(fileName.c_str(), flags | O_CLOEXEC))
    {
        if (fd_ < 0)
            Fail("cannot open", fileName);
    }
    ~FileHandle() { ::close(fd_); }
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    int Get() const { return fd_; }

private:
    int fd_;
};

void ReadThrough(const std::string& fileName, std::vector<char>& buffer)
{
    if (::access(fileName.c_str(), R_OK) != 0)
        return;  // the generation stops at its input checks, having read nothing either
    const FileHandle file(fileName, O_RDONLY);
    for (;;) {
        const ssize_t got = ::read(file.Get(), buffer.data(), buffer.size());
        // An interrupted read is retried rather than reported.
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            Fail("cannot read", fileName);
        if (got == 0)
            return;
    }
}

}  // namespace

void RunIoFloor(const std::string& elementsFile, const std::string& pathFile, const QString& outputFile,
                std::uint64_t outputBytes, std::vector<char>& buffer)
{
    buffer.resize(IoFloorBlock);
    ReadThrough(elementsFile, buffer);
    ReadThrough(pathFile, buffer);

    // Whatever the last read left in the buffer stands for the output's bytes.
    ReplacedFile output(outputFile);
    // Writes in parts of at most the buffer's size: 2.5 MiB goes out as 1 MiB, 1 MiB, 0.5 MiB.
    // Zero bytes writes nothing but still commits.
    for (std::uint64_t left = outputBytes; left > 0;) {
        const std::size_t part = static_cast<std::size_t>(std::min<std::uint64_t>(left, buffer.size()));
        output.Write(buffer.data(), part);
        left -= part;
    }
    output.Commit();
}
