#pragma once
// Forward reading of an untrusted data file in large blocks. Every read says how
// many bytes it needs; when the file has fewer, the cursor raises EReadError
// with a message that names the file and what was cut short.

#include "GameFormat.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

class FileCursor {
public:
    // Opens an existing regular file for reading; raises EFOpenError naming the full path
    // and the reason. A pipe or device is refused, never waited on.
    explicit FileCursor(const QString& fileName);
    ~FileCursor();
    FileCursor(const FileCursor&) = delete;
    FileCursor& operator=(const FileCursor&) = delete;

    std::int64_t Position() const { return position_; }
    std::int64_t Remaining() const { return size_ - position_; }
    std::int64_t Size() const { return size_; }

    // The next `count` bytes, valid until the next call. `what` is called only when
    // the file ends early, and returns what the bytes are, for the error message.
    template <typename Describe>
    const unsigned char* Take(std::int64_t count, Describe&& what)
    {
        if (count <= windowEnd_ - windowPos_) {
            const unsigned char* bytes = buffer_.data() + windowPos_;
            windowPos_ += count;
            position_ += count;
            return bytes;
        }
        if (const unsigned char* bytes = Refill(count))
            return bytes;
        FailEndsEarly(count, what());
    }

    template <typename Describe>
    std::int32_t TakeInt32(Describe&& what)
    {
        return Int32At(Take(4, what));
    }

    template <typename Describe>
    void Skip(std::int64_t count, Describe&& what)
    {
        if (!SkipBytes(count))
            FailEndsEarly(count, what());
    }

    // The 32-bit value at a file offset, without moving the cursor; empty past the end.
    std::optional<std::int32_t> PeekInt32At(std::int64_t offset) const;

    // Raises the "ends early" error for `count` bytes wanted at the current position.
    [[noreturn]] void FailEndsEarly(std::int64_t count, const QString& what) const;

    const QString& FullPath() const { return fullPath_; }

private:
    // Null when the file ends before `count` more bytes.
    const unsigned char* Refill(std::int64_t count);
    bool SkipBytes(std::int64_t count);
    std::int64_t ReadInto(unsigned char* target, std::int64_t count);

    QString fullPath_;
    int fd_ = -1;
    std::int64_t size_ = 0;
    std::int64_t position_ = 0;  // file offset of the next byte handed out
    std::vector<unsigned char> buffer_;
    std::int64_t windowPos_ = 0;  // next unread byte in buffer_
    std::int64_t windowEnd_ = 0;  // end of the bytes read into buffer_
};
