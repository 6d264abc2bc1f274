#pragma once
// Builds elements.data and path.data files from a description in the test, so that
// no binary fixture is checked in. Lists left out of a description are empty.

#include "GameFormat.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace fixture {

constexpr std::uint32_t Version150 = ElementsVersion150;
constexpr std::uint32_t Version158 = ElementsVersion158;
constexpr std::uint32_t Version160 = ElementsVersion160;

constexpr int ListCount(std::uint32_t version)
{
    return ListCountForVersion(version);
}

// Little-endian bytes, appended field by field.
class Bytes {
public:
    Bytes& Int32(std::int32_t value);
    Bytes& UInt32(std::uint32_t value) { return Int32(static_cast<std::int32_t>(value)); }
    Bytes& Raw(const QByteArray& bytes);
    Bytes& Zeros(qsizetype count);
    const QByteArray& Data() const { return data_; }

private:
    QByteArray data_;
};

struct Item {
    std::uint32_t id = 0;
    QString name;  // up to 32 units; stored zero-padded unless rawName is set
    std::int32_t pathId = 0;
    std::optional<QByteArray> rawName;  // all 64 name bytes as they stand
};

struct List {
    std::vector<Item> items;
    std::optional<std::int32_t> elementSize;  // default: the smallest size the list's fields fit in
    std::optional<std::int32_t> count;        // default: the number of items
    QByteArray extraBytes;                    // the M bytes of the extra data after lists 23 and 56
    std::optional<std::int32_t> extraLength;  // default: extraBytes' size
    char filler = '\0';                       // every record byte that holds no field
};

// The smallest record of a list that holds its ID, name and path ID.
using ::MinimumElementSize;

// One record of the list: the fields at the list's offsets, every other byte `filler`.
QByteArray Record(int list, const Item& item, std::int32_t size, char filler = '\0');

// A whole elements.data; `trailer` follows the last list.
QByteArray ElementFile(std::uint32_t version, const std::map<int, List>& lists, const QByteArray& trailer = {});

struct PathEntry {
    std::int32_t id = 0;
    QByteArray text;                     // GBK bytes as stored
    std::optional<std::int32_t> length;  // default: text's size
};

QByteArray PathFile(std::int32_t timeStamp, const std::vector<PathEntry>& entries,
                    std::optional<std::int32_t> count = std::nullopt);

// Writes bytes to a file, replacing it; fails the calling test when it cannot.
void WriteFile(const QString& fileName, const QByteArray& bytes);
QByteArray ReadFile(const QString& fileName);

// GBK bytes of a UTF-8 text, for path entries.
QByteArray Gbk(const char* utf8);

}  // namespace fixture
