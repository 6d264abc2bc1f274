#pragma once
// The record of one entry in a game package's file table. Nothing in the program
// reads or writes package files; the editor support keeps lists of these records.

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>
#include <vector>

// A path inside the package, in single-byte characters.
using fcharname = std::array<char, 260>;

struct fileTableEntry {
    fcharname filePath{};
    std::uint32_t fileDataOffset = 0;
    std::uint32_t fileDataDecompressedSize = 0;
    std::uint32_t fileDataCompressedSize = 0;
    QString fileName;
};

// A package's file table in memory.
using atableentry = std::vector<fileTableEntry>;

// The unit's strings: nothing reads or changes them.
extern const QByteArray PackageFormatDescription;
extern const QString StreamWriteErrorText;
extern QString PackageUnitText;
