#include "PathsAndLines.h"

#include <system_error>
#include <utility>

namespace {

// Lines built in memory before the output can be opened: the rest waits until it is.
constexpr std::size_t MostLinesBuiltWhileReading = 64 << 20;

}  // namespace

PathsAndLines::PathsAndLines(const QString& pathFileName, const TItemList& ItemList,
                             std::function<void()> releaseLastTable)
    : pathFileName_(pathFileName), itemList_(ItemList), releaseLastTable_(std::move(releaseLastTable))
{
    try {
        thread_ = std::thread([this] { Run(); });
    } catch (const std::system_error&) {
        // No thread to be had: the path table is read now, the lines after the elements.
        try {
            ReadPathDictionary(pathFileName_, table_, releaseLastTable_);
        } catch (...) {
            pathError_ = std::current_exception();
        }
        stopped_ = true;
        pathsFailed_ = pathError_ != nullptr;
    }
}

PathsAndLines::~PathsAndLines()
{
    Finish();
}

void PathsAndLines::Run()
{
    try {
        ReadPathDictionary(pathFileName_, table_, releaseLastTable_);
    } catch (...) {
        const std::lock_guard lock(mutex_);
        pathError_ = std::current_exception();
        pathsFailed_ = stopped_ = true;
        changed_.notify_all();
        return;
    }
    std::unique_lock lock(mutex_);
    try {
        while (true) {
            changed_.wait(lock, [this] { return finishing_ || built_ < reported_; });
            if (finishing_)
                break;
            if (!lines_)
                lines_.emplace(table_.data, expected_);
            const std::size_t end = reported_;
            lock.unlock();
            lines_->BuildLines(itemList_, end, MostLinesBuiltWhileReading);
            lock.lock();
            built_ = end;
            if (lines_->Handled() < end)
                break;  // as many lines as memory may hold until the output is open
            changed_.notify_all();
        }
    } catch (...) {
        if (!lock.owns_lock())
            lock.lock();
        lineError_ = std::current_exception();
    }
    stopped_ = true;
    changed_.notify_all();
}

void PathsAndLines::RecordsRead(std::size_t count)
{
    std::unique_lock lock(mutex_);
    if (pathsFailed_)
        throw PathsFailed();
    reported_ = count;
    expected_ = itemList_.capacity();
    changed_.notify_all();
    // The next records may move ItemList: then this thread must have done with it first.
    if (itemList_.capacity() - itemList_.size() < ElementRecordsPerReport)
        changed_.wait(lock, [this] { return Idle(); });
}

void PathsAndLines::Finish()
{
    {
        const std::lock_guard lock(mutex_);
        finishing_ = true;
        changed_.notify_all();
    }
    if (thread_.joinable())
        thread_.join();
}

std::optional<ItemLineWriter>& PathsAndLines::Lines()
{
    if (lineError_)
        std::rethrow_exception(lineError_);
    return lines_;
}
