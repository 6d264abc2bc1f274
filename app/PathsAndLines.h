#pragma once
// The second thread of a generation: it reads path.data, then builds the lines of
// items_ext.txt from the records that the caller's thread reads from elements.data,
// as they come, so that the two files' reading and the lines' building overlap.
//
// The records are read by the caller into ItemList; it reports how many there are. This
// thread reads only records below the last count reported, and the caller lets ItemList
// move (grow past its capacity) only while this thread has nothing left to read of it.

#include "ElementsOrvo.h"
#include "ItemLines.h"

#include <QString>

#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

class PathsAndLines {
public:
    // Starts reading `pathFileName`; the lines come from ItemList. `releaseLastTable` is
    // called on the reading thread once path.data is known to hold all its entries, before
    // the new table grows (see ReadPathDictionary).
    PathsAndLines(const QString& pathFileName, const TItemList& ItemList, std::function<void()> releaseLastTable);
    // Waits for the thread, when Finish was not called.
    ~PathsAndLines();
    PathsAndLines(const PathsAndLines&) = delete;
    PathsAndLines& operator=(const PathsAndLines&) = delete;

    // On the caller's thread, while it reads: ItemList holds `count` records. Raises
    // PathsFailed once the path read has failed, to end the element read.
    struct PathsFailed {};
    void RecordsRead(std::size_t count);

    // Ends the building and waits for the thread. Then the path table, its error and the
    // lines built belong to the caller.
    void Finish();
    OrvoPathData& Table() { return table_; }
    std::exception_ptr PathError() const { return pathError_; }
    // The lines built; empty when the path read failed. An error raised while building
    // them is raised here.
    std::optional<ItemLineWriter>& Lines();

private:
    void Run();
    // Whether the thread has nothing more of ItemList to read until more is reported.
    bool Idle() const { return stopped_ || built_ == reported_; }

    const QString pathFileName_;
    const TItemList& itemList_;
    const std::function<void()> releaseLastTable_;
    OrvoPathData table_;
    std::exception_ptr pathError_;
    std::exception_ptr lineError_;
    std::optional<ItemLineWriter> lines_;

    std::mutex mutex_;
    std::condition_variable changed_;
    std::size_t reported_ = 0;  // records the caller has reported
    std::size_t expected_ = 0;  // records ItemList has room for
    std::size_t built_ = 0;     // records this thread has handled
    bool finishing_ = false;    // the caller reads no more
    bool stopped_ = false;      // this thread reads no more of ItemList
    bool pathsFailed_ = false;
    std::thread thread_;
};
