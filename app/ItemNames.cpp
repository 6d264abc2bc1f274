#include "ItemNames.h"

#include "CaseMapping.h"
#include "Errors.h"
#include "GameText.h"
#include "ItemLines.h"
#include "NameCleanup.h"
#include "PathsAndLines.h"

#include <QFileInfo>
#include <QStringList>

#include <algorithm>
#include <cstring>
#include <exception>
#include <optional>
#include <utility>

QString GetIconFileName(const TItemEntry& Item, const OrvoPathData& PathData)
{
    if (Item.path_id == 0 || !PathData.data.contains(Item.path_id))
        return {};
    const QString path = PathData.data.value(Item.path_id);
    return LowerCaseUnits(path.mid(GamePathNameStart(path)));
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

// Puts `head` before `text` without a second copy of `text`, which, as a skip report, can
// be as large as elements.data: the string grows at its end, where its allocation can
// grow without being copied, and its characters move up. QString's own prepend copies.
void PrependInPlace(QString& text, const QString& head)
{
    const qsizetype length = text.size();
    text.resize(length + head.size());
    QChar* const chars = text.data();
    std::memmove(chars + head.size(), chars, static_cast<std::size_t>(length) * sizeof(QChar));
    std::copy(head.begin(), head.end(), chars);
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

    // What the last run read is not needed by this one, and a second click peaks no higher
    // than the first: the element list goes now (the read would empty it), the path table
    // once path.data is known to hold all its entries, so that a file refused by its
    // headers leaves the table as it was.
    ItemList = TItemList();
    const auto releaseLastTable = [&PathData] { PathData = OrvoPathData(); };

    // path.data is read, and the lines built, on a second thread while elements.data is
    // read here. The outcomes are then shown in reading order: a failed path read ends the
    // run before anything of the element read is shown, and stops that read.
    PathsAndLines helper(PathFileName, ItemList, releaseLastTable);
    QStringList elementMessages;
    std::exception_ptr elementError;
    bool elementsRead = false;
    try {
        elementsRead = ReadElementItems(
            ElemFileName, ItemList, [&](const QString& text) { elementMessages << text; },
            [&](std::size_t recordsRead) { helper.RecordsRead(recordsRead); });
    } catch (const PathsAndLines::PathsFailed&) {
    } catch (...) {
        elementError = std::current_exception();
    }
    helper.Finish();

    const bool pathsRead = ShowingReadErrors(ShowMessage, [&] {
        if (helper.PathError())
            std::rethrow_exception(helper.PathError());
        PathData = std::move(helper.Table());
        return true;
    });
    if (!pathsRead)
        return;
    for (const QString& text : elementMessages)
        ShowMessage(text);
    const bool itemsRead = ShowingReadErrors(ShowMessage, [&] {
        if (elementError)
            std::rethrow_exception(elementError);
        return elementsRead;
    });
    if (!itemsRead)
        return;

    std::optional<ItemLineWriter>& lines = helper.Lines();
    if (lines)
        lines->UsePaths(PathData.data);
    else
        lines.emplace(PathData.data, ItemList.size());
    const QString folder = OutputFolder.endsWith(QLatin1Char('/')) ? OutputFolder : OutputFolder + QLatin1Char('/');
    lines->WriteFile(ItemList, folder + QStringLiteral("items_ext.txt"));
    QString message = lines->TakeSkipReport();
    PrependInPlace(message, QStringLiteral("Файл сохранен в папке ") + folder +
                                QStringLiteral("\r\nПропущено дабл ID: ") + QString::number(lines->SkipCount()));
    ShowMessage(message);
}
