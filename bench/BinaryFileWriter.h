#pragma once
// Writes a binary file through a large buffer, with little-endian fields, so that
// a sample file of a hundred megabytes is written in a few large write calls.

#include <cstdint>
#include <string>
#include <vector>

class BinaryFileWriter {
public:
    // Creates or replaces the file; throws std::runtime_error when it cannot.
    explicit BinaryFileWriter(const std::string& fileName);
    ~BinaryFileWriter();
    BinaryFileWriter(const BinaryFileWriter&) = delete;
    BinaryFileWriter& operator=(const BinaryFileWriter&) = delete;

    void Int32(std::int32_t value);
    void UInt32(std::uint32_t value) { Int32(static_cast<std::int32_t>(value)); }
    void Bytes(const void* data, std::size_t count);

    // Writes what is buffered and closes; throws on a failed write.
    void Close();
    std::uint64_t Written() const { return written_; }

private:
    void Flush();

    std::string fileName_;
    int fd_ = -1;
    std::vector<unsigned char> buffer_;
    std::size_t used_ = 0;
    std::uint64_t written_ = 0;
};
