#pragma once
// A text file written in UTF-8 through a large buffer, so that writing a line
// costs no system call. The file is replaced whole when Close succeeds (see
// ReplacedFile); errors become EFCreateError and EWriteError.

#include "ReplacedFile.h"

#include <QString>

#include <string>
#include <string_view>

class TextFileWriter {
public:
    // Starts the file that replaces one of that name.
    explicit TextFileWriter(const QString& fileName);
    // Without a successful Close the target stays as it was.
    ~TextFileWriter() = default;
    TextFileWriter(const TextFileWriter&) = delete;
    TextFileWriter& operator=(const TextFileWriter&) = delete;

    void AppendBytes(std::string_view bytes)
    {
        buffer_.append(bytes);
        if (buffer_.size() >= FlushSize)
            Flush();
    }
    // UTF-16 to UTF-8; a surrogate half without its partner becomes U+FFFD.
    void AppendUtf16(const char16_t* units, qsizetype count);
    void AppendUtf16(const QString& text)
    {
        AppendUtf16(reinterpret_cast<const char16_t*>(text.constData()), text.size());
    }

    // Writes what is buffered and puts the file in place of the target.
    void Close();

private:
    static constexpr std::size_t FlushSize = 1 << 20;
    void Flush();

    ReplacedFile file_;
    std::string buffer_;
};
