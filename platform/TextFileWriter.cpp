/*
 * Buffers UTF-8 text in memory and hands it to a ReplacedFile in chunks of about a megabyte; Close
 * writes out the rest and commits.
 */
#include "TextFileWriter.h"

#include "Utf8.h"

TextFileWriter::TextFileWriter(const QString& fileName) : file_(fileName)
{
    // The extra room lets a small append push the buffer past FlushSize without reallocating.
    buffer_.reserve(FlushSize + 256);
}

void TextFileWriter::Flush()
{
    file_.Write(buffer_.data(), buffer_.size());
    buffer_.clear();
}

void TextFileWriter::Close()
{
    Flush();
    file_.Commit();
}

void TextFileWriter::AppendUtf16(const char16_t* units, qsizetype count)
{
    AppendUtf8(buffer_, units, count);
    if (buffer_.size() >= FlushSize)
        Flush();
}
