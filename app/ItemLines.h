#pragma once
// The lines of items_ext.txt: one per element of an accepted list whose ID was not
// written before, each assembled in one buffer. Lines can be built while elements.data
// is still being read, into memory, and written once the reading has succeeded.

#include "ElementsOrvo.h"
#include "NameCleanup.h"
#include "SeenIdSet.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <string_view>

class TextFileWriter;

// The icon file name of an icon path in UTF-8: the part after its last backslash or colon.
std::string_view IconFileName(std::string_view path);

// The icon field for an icon file name in UTF-8: lower case, written at `out` (room for
// IconFieldRoom bytes) up to the returned end. It can neither end the line nor add a
// field or markup: the four HTML special characters become entities and "|" becomes "!",
// as in names; CR LF, a lone LF and a lone CR each become one space.
char* PutIconField(char* out, std::string_view name);
constexpr std::size_t IconFieldRoom(std::string_view name)
{
    return name.size() * 6;  // the longest entity, &quot;, for one byte
}

class ItemLineWriter {
public:
    // `expected`: about how many records the list will hold.
    ItemLineWriter(const PathDictionary& paths, std::size_t expected);

    // The dictionary moved to another place.
    void UsePaths(const PathDictionary& paths) { paths_ = &paths; }

    // Builds the lines of the records before `end` that have not been handled, in memory,
    // while the lines built take fewer than `most` bytes.
    void BuildLines(const TItemList& ItemList, std::size_t end, std::size_t most);

    // Writes the lines built so far and those of every record after them to outputFile.
    void WriteFile(const TItemList& ItemList, const QString& outputFile);

    // The records handled so far, from the first.
    std::size_t Handled() const { return next_; }
    std::int32_t SkipCount() const { return skipCount_; }
    // The skip report, handed over: it can be as large as elements.data.
    QString TakeSkipReport() { return std::move(skipReport_); }

private:
    // Adds the line of `item`; false when it has to wait until the output is open.
    bool AddLine(const TItemEntry& item);
    // Adds the icon field of a long icon file name in pieces, writing out the lines built
    // whenever they fill a block.
    void AddLongIconField(std::string_view name);
    void WriteOut();
    // Room for `count` more bytes at the end of the lines built.
    char* Room(std::size_t count)
    {
        if (capacity_ - size_ < count)
            Grow(count);
        return bytes_.get() + size_;
    }
    void Grow(std::size_t count);

    const PathDictionary* paths_;
    TextFileWriter* output_ = nullptr;  // while WriteFile runs
    SeenIdSet seenIds_;
    NameScratch scratch_;
    std::unique_ptr<char[]> bytes_;  // lines built and not yet written: size_ of capacity_ bytes
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
    std::size_t next_ = 0;  // the first record not handled
    int lastList_ = -1;
    bool listAllowed_ = false;
    std::int32_t skipCount_ = 0;
    QString skipReport_;
};
