#pragma once
// Element records as the save-by-field export reads them: bytes with little-endian
// words and UTF-16 or GBK texts at given offsets.

#include "CodePage.h"

#include <QString>

#include <cstdint>
#include <cstring>
#include <vector>

struct RecordBytes {
    std::vector<std::uint8_t> bytes;

    explicit RecordBytes(std::size_t size = 400) : bytes(size, 0) {}

    RecordBytes& Word(std::size_t offset, std::uint32_t value)
    {
        for (int i = 0; i < 4; ++i)
            bytes.at(offset + static_cast<std::size_t>(i)) = static_cast<std::uint8_t>(value >> (8 * i));
        return *this;
    }
    RecordBytes& Float(std::size_t offset, float value)
    {
        std::uint32_t word = 0;
        std::memcpy(&word, &value, sizeof word);
        return Word(offset, word);
    }
    // The text's UTF-16 units, without a terminating zero.
    RecordBytes& Wide(std::size_t offset, const QString& text)
    {
        for (qsizetype i = 0; i < text.size(); ++i) {
            const char16_t unit = text[i].unicode();
            bytes.at(offset + 2 * static_cast<std::size_t>(i)) = static_cast<std::uint8_t>(unit & 0xFF);
            bytes.at(offset + 2 * static_cast<std::size_t>(i) + 1) = static_cast<std::uint8_t>(unit >> 8);
        }
        return *this;
    }
    // The text in GBK, without a terminating zero.
    RecordBytes& Gbk(std::size_t offset, const QString& text)
    {
        const QByteArray encoded = EncodeCodePage(text, 936);
        for (qsizetype i = 0; i < encoded.size(); ++i)
            bytes.at(offset + static_cast<std::size_t>(i)) = static_cast<std::uint8_t>(encoded[i]);
        return *this;
    }
    const std::uint8_t* Data() const { return bytes.data(); }
};
