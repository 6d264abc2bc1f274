#pragma once
// A text file written in UTF-8 through a large buffer, so that writing a line
// costs no system call. Errors become EFCreateError and EWriteError.

#include <QString>

#include <string>
#include <string_view>

class TextFileWriter {
public:
    // Creates the file, replacing one of that name.
    explicit TextFileWriter(const QString& fileName);
    // Writes what is buffered and closes, when Close was not called; errors are lost here.
    ~TextFileWriter();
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

    // Writes what is buffered and closes the file.
    void Close();

private:
    static constexpr std::size_t FlushSize = 1 << 20;
    void Flush();
    [[noreturn]] void FailWrite(int error);

    QString fullPath_;
    int fd_ = -1;
    std::string buffer_;
};
