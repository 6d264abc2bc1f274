#include "IoFloor.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace {

[[noreturn]] void Fail(const char* what, const std::string& fileName)
{
    throw std::runtime_error(std::string(what) + " " + fileName + ": " + std::strerror(errno));
}

class FileHandle {
public:
    FileHandle(const std::string& fileName, int flags) : fd_(::open(fileName.c_str(), flags | O_CLOEXEC, 0666))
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
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            Fail("cannot read", fileName);
        if (got == 0)
            return;
    }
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

void RunIoFloor(const std::string& elementsFile, const std::string& pathFile, const std::string& outputFile,
                std::uint64_t outputBytes, std::vector<char>& buffer)
{
    buffer.resize(IoFloorBlock);
    ReadThrough(elementsFile, buffer);
    ReadThrough(pathFile, buffer);

    // Whatever the last read left in the buffer stands for the output's bytes. They go
    // into a new file beside the existing one, synced and renamed over it, with the
    // folder synced after the rename, as the generation replaces items_ext.txt.
    struct stat existing {};
    if (::stat(outputFile.c_str(), &existing) != 0)
        Fail("cannot stat", outputFile);
    const std::size_t slash = outputFile.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : outputFile.substr(0, slash);
    const std::string beside = folder + "/." + outputFile.substr(slash + 1) + ".new";
    {
        const FileHandle output(beside, O_WRONLY | O_CREAT | O_EXCL);
        for (std::uint64_t left = outputBytes; left > 0;) {
            const std::size_t part = static_cast<std::size_t>(std::min<std::uint64_t>(left, buffer.size()));
            WriteAll(output.Get(), buffer.data(), part, beside);
            left -= part;
        }
        if (::fsync(output.Get()) != 0)
            Fail("cannot sync", beside);
    }
    if (::rename(beside.c_str(), outputFile.c_str()) != 0)
        Fail("cannot rename", beside);
    const FileHandle directory(folder, O_RDONLY | O_DIRECTORY);
    ::fsync(directory.Get());
}
