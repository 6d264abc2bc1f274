#include "ItemNames.h"

#include "CaseMapping.h"
#include "Errors.h"
#include "GamePath.h"
#include "IdHashMap.h"
#include "NameCleanup.h"
#include "TextFileWriter.h"
#include "Utf8.h"

#include <QFileInfo>

#include <algorithm>
#include <charconv>

const std::array<std::int32_t, 93> AllowedLists = {
    4,   7,   10,  11,  13,  14,  15,  16,  17,  18,  22,  23,  43,  44,  49,  54,  55,  56,  59,  61,  62,  66,  67,  68,
    69,  73,  74,  75,  76,  77,  78,  81,  84,  85,  86,  87,  88,  89,  90,  91,  94,  95,  97,  98,  100, 106, 107, 109,
    110, 115, 116, 117, 121, 124, 126, 127, 128, 130, 131, 134, 136, 137, 142, 144, 148, 149, 153, 154, 156, 160, 161, 162,
    166, 167, 171, 178, 179, 184, 185, 192, 195, 200, 201, 202, 203, 204, 209, 210, 212, 213, 221, 223, 226,
};

bool IsListAllowed(std::int32_t List)
{
    if (List == 95 || List == 39)
        return true;
    return std::find(AllowedLists.begin(), AllowedLists.end(), List) != AllowedLists.end();
}

QString GetIconFileName(const TItemEntry& Item, const OrvoPathData& PathData)
{
    if (Item.path_id == 0)
        return {};
    const auto found = PathData.data.constFind(Item.path_id);
    if (found == PathData.data.constEnd())
        return {};
    return LowerCaseUnits(found.value().mid(GamePathNameStart(found.value())));
}

namespace {

// Only a regular file counts: a folder, pipe, device or socket of that name is not
// one, and reading a pipe or /dev/zero would never end.
bool FileExists(const QString& name)
{
    return QFileInfo(name).isFile();
}

bool InputsPresent(const QString& ElemFileName, const QString& PathFileName, const MessageSink& ShowMessage)
{
    if (ElemFileName.isEmpty())
        ShowMessage(QStringLiteral("Укажите файл elements.data"));
    else if (!FileExists(ElemFileName))
        ShowMessage(ElemFileName + QStringLiteral(" не найден"));
    else if (PathFileName.isEmpty())
        ShowMessage(QStringLiteral("Укажите файл path.data"));
    else if (!FileExists(PathFileName))
        ShowMessage(PathFileName + QStringLiteral(" не найден"));
    else
        return true;
    return false;
}

// Runs one read; an error it raises is shown, and the run ends.
template <typename Read>
bool ShowingReadErrors(const MessageSink& ShowMessage, Read&& read)
{
    try {
        return read();
    } catch (const EError& error) {
        ShowMessage(error.Message());
    } catch (const std::bad_alloc&) {
        ShowMessage(EOutOfMemory().Message());
    }
    return false;
}

void AppendDecimal(TextFileWriter& output, std::uint64_t value)
{
    char digits[24];
    const auto end = std::to_chars(std::begin(digits), std::end(digits), value).ptr;
    output.AppendBytes(std::string_view(digits, static_cast<std::size_t>(end - digits)));
}

// Icon names go into their lines unescaped. One that could end the line, add a field or
// open markup is no file name the game can have (Windows forbids these characters in
// file names), and the item gets no icon rather than a broken line.
bool FitsInLine(QStringView name)
{
    return std::none_of(name.begin(), name.end(), [](QChar unit) {
        return unit.unicode() < 0x20 || unit == QLatin1Char('|') || unit == QLatin1Char('<') ||
               unit == QLatin1Char('>') || unit == QLatin1Char('"');
    });
}

// The icon file name of every path ID in UTF-8, built once per run while the path
// table is fresh in the cache; each item then costs one flat-table look-up.
class IconNames {
public:
    explicit IconNames(const OrvoPathData& pathData) : names_(static_cast<std::size_t>(pathData.data.size()))
    {
        std::u16string lowered;
        for (auto entry = pathData.data.constBegin(); entry != pathData.data.constEnd(); ++entry) {
            if (entry.key() == 0)  // an item with path ID 0 has no icon
                continue;
            const QStringView name = QStringView(entry.value()).mid(GamePathNameStart(entry.value()));
            if (!FitsInLine(name))
                continue;
            lowered.resize(static_cast<std::size_t>(name.size()));
            std::transform(name.utf16(), name.utf16() + name.size(), lowered.begin(), LowerCaseUnit);
            const std::size_t offset = pool_.size();
            AppendUtf8(pool_, lowered.data(), static_cast<qsizetype>(lowered.size()));
            *names_.Insert(static_cast<std::uint32_t>(entry.key())).first = {offset, pool_.size() - offset};
        }
    }

    std::string_view For(const TItemEntry& item) const
    {
        if (item.path_id == 0)
            return {};
        const Span* name = names_.Find(static_cast<std::uint32_t>(item.path_id));
        return name ? std::string_view(pool_).substr(name->offset, name->length) : std::string_view();
    }

private:
    struct Span {
        std::size_t offset = 0, length = 0;
    };
    std::string pool_;
    IdHashMap<Span> names_;
};

// Writes the lines and returns the skip report's count and text.
std::pair<std::int32_t, QString> WriteItemLines(const TItemList& ItemList, const IconNames& icons,
                                                const QString& outputFile)
{
    TextFileWriter output(outputFile);
    IdHashSet SeenIds(ItemList.size());
    NameScratch scratch;
    std::int32_t skipCount = 0;
    QString skipReport;

    int lastList = -1;
    bool listAllowed = false;
    for (const TItemEntry& item : ItemList) {
        if (item.list != lastList) {
            lastList = item.list;
            listAllowed = IsListAllowed(item.list);
        }
        if (!listAllowed)
            continue;
        if (!SeenIds.Insert(item.id).second) {
            ++skipCount;
            skipReport += QStringLiteral("\r\n%1 - %2 (%3 list)")
                              .arg(QString::number(static_cast<std::int32_t>(item.id)), item.Name(),
                                   QString::number(item.list));
            continue;
        }
        AppendDecimal(output, item.id);
        output.AppendBytes("|");
        std::u16string_view name = TrimmedName(item);
        if (NeedsCleaning(name)) {
            CleanNameInto(name, scratch);
            name = scratch.name;
        }
        output.AppendUtf16(name.data(), static_cast<qsizetype>(name.size()));
        output.AppendBytes("|");
        output.AppendBytes(icons.For(item));
        output.AppendBytes("|");
        AppendDecimal(output, item.list);
        output.AppendBytes("\r\n");
    }
    output.Close();
    return {skipCount, skipReport};
}

}  // namespace

QString CleanItemName(const TItemEntry& Item)
{
    NameScratch scratch;
    CleanNameInto(TrimmedName(Item), scratch);
    return QString::fromUtf16(scratch.name.data(), static_cast<qsizetype>(scratch.name.size()));
}

void GenerateItemNameList(const QString& ElemFileName, const QString& PathFileName, const QString& OutputFolder,
                          TItemList& ItemList, OrvoPathData& PathData, const MessageSink& ShowMessage)
{
    if (!InputsPresent(ElemFileName, PathFileName, ShowMessage))
        return;
    const bool pathsRead = ShowingReadErrors(ShowMessage, [&] {
        OrvoPathData table;
        ReadPathData(PathFileName, table);
        PathData = std::move(table);
        return true;
    });
    if (!pathsRead)
        return;
    const IconNames icons(PathData);
    if (!ShowingReadErrors(ShowMessage, [&] { return ReadElementItems(ElemFileName, ItemList, ShowMessage); }))
        return;

    const QString folder = OutputFolder.endsWith(QLatin1Char('/')) ? OutputFolder : OutputFolder + QLatin1Char('/');
    const auto [skipCount, skipReport] = WriteItemLines(ItemList, icons, folder + QStringLiteral("items_ext.txt"));
    ShowMessage(QStringLiteral("Файл сохранен в папке ") + folder + QStringLiteral("\r\nПропущено дабл ID: ") +
                QString::number(skipCount) + skipReport);
}
