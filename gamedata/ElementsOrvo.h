#pragma once
// Readers of the game's item database elements.data and icon-path table path.data.

#include "GameFormat.h"
#include "GameText.h"
#include "MessageSink.h"
#include "PathDictionary.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

// One element as read from elements.data.
struct TItemEntry {
    std::uint32_t id;
    char16_t name[32];     // ends at the first zero unit, or fills all 32 units
    std::int32_t path_id;  // 0 when the element's list has no icon path
    std::uint16_t list;    // 1-based position of the element's list in the file

    // The name up to its first zero unit.
    QString Name() const;
};

// Records kept contiguous: a generation walks hundreds of thousands of them.
using TItemList = std::vector<TItemEntry>;

// Empties List, then appends one record per element of FileName in file order.
// Returns false after showing "Unknown file version" or a "Wrong elemsize" message;
// raises EFOpenError, EReadError (the file ends early) or ERangeError otherwise.
// Records read before a refusal or an error stay in List.
bool ReadElementItems(const QString& FileName, TItemList& List, const MessageSink& ShowMessage);

// The same, calling `recordsRead` with List's size after every ElementRecordsPerReport records
// of a list and at the end of each list, so that a caller can work on the records while the
// rest is read. An error it raises ends the reading and reaches the caller.
constexpr std::size_t ElementRecordsPerReport = 4096;
bool ReadElementItems(const QString& FileName, TItemList& List, const MessageSink& ShowMessage,
                      const std::function<void(std::size_t)>& recordsRead);

// One entry of path.data.
struct OrvoPathObject {
    std::int32_t id = 0;
    QString path;
};

// A loaded path.data.
struct OrvoPathData {
    std::int32_t time_stamp = 0;
    std::vector<OrvoPathObject> objects;  // every entry in file order
    PathDictionary data;                  // ID to path; a later entry replaces an earlier one
};

// Fills Table from FileName; raises EFOpenError, EReadError or ERangeError.
void ReadPathData(const QString& FileName, OrvoPathData& Table);

// The same, for callers that only look paths up: leaves `objects` empty, so that a table
// of millions of entries is held once, in the dictionary. `Sound` is called once the
// file is known to hold all its entries, before any text is read: a caller can release
// the table that this one replaces, so that the two are never held at once.
void ReadPathDictionary(const QString& FileName, OrvoPathData& Table, const std::function<void()>& Sound = {});
