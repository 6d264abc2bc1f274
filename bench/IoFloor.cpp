#include "IoFloor.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr std::size_t WriteBlock = 8u << 20;

[[noreturn]] void Fail(const char* what, const std::string& fileName)
{
    throw std::runtime_error(std::string(what) + " " + fileName + ": " + std::strerror(errno));
}

class FileHandle {
public:
    FileHandle(const std::string& fileName, int flags) : fd_(::open(fileName.c_str(), flags | O_CLOEXEC, 0644))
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

struct WholeFile {
    std::unique_ptr<char[]> bytes;  // left uninitialised: the read fills it
    std::size_t size = 0;
};

WholeFile ReadWhole(const std::string& fileName)
{
    if (::access(fileName.c_str(), R_OK) != 0)
        return {};  // the generation stops at its input checks, having read nothing either
    const FileHandle file(fileName, O_RDONLY);
    struct stat info {};
    if (::fstat(file.Get(), &info) != 0)
        Fail("cannot stat", fileName);
    WholeFile whole{std::make_unique_for_overwrite<char[]>(static_cast<std::size_t>(info.st_size) + 1),
                    static_cast<std::size_t>(info.st_size)};
    std::size_t done = 0;
    while (done < whole.size) {
        const ssize_t got = ::read(file.Get(), whole.bytes.get() + done, whole.size - done);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            Fail("cannot read", fileName);
        if (got == 0)
            break;
        done += static_cast<std::size_t>(got);
    }
    whole.size = done;
    return whole;
}

void WriteAll(int fd, const char* bytes, std::size_t count, const std::string& fileName)
{
    while (count > 0) {
        const ssize_t wrote = ::write(fd, bytes, count);
        if (wrote < 0 && errno == EINTR)
            continue;
        if (wrote < 0)
            Fail("cannot write", fileName);
        bytes += wrote;
        count -= static_cast<std::size_t>(wrote);
    }
}

}  // namespace

void RunIoFloor(const std::string& elementsFile, const std::string& pathFile, const std::string& scratchFile,
                std::uint64_t outputBytes)
{
    const WholeFile elements = ReadWhole(elementsFile);
    const WholeFile paths = ReadWhole(pathFile);
    const FileHandle output(scratchFile, O_WRONLY | O_CREAT | O_TRUNC);
    // The output's bytes come from the input; when the output is the larger, the input repeats.
    const WholeFile& source = elements.size > 0 ? elements : paths;
    std::uint64_t left = outputBytes;
    while (left > 0 && source.size > 0) {
        const std::size_t part = static_cast<std::size_t>(std::min<std::uint64_t>({left, source.size, WriteBlock}));
        WriteAll(output.Get(), source.bytes.get(), part, scratchFile);
        left -= part;
    }
}
