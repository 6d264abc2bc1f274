#include "ItemNames.h"

#include "CaseMapping.h"
#include "Errors.h"
#include "HtmlText.h"
#include "TextFileWriter.h"

#include <QFileInfo>
#include <QHash>

#include <algorithm>
#include <charconv>
#include <unordered_set>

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
    const QString& path = found.value();
    qsizetype start = path.size();
    while (start > 0 && path[start - 1] != QLatin1Char('\\') && path[start - 1] != QLatin1Char(':'))
        --start;
    return LowerCaseUnits(path.mid(start));
}

namespace {

// The stored name without leading and trailing units of U+0020 and below.
QStringView TrimmedName(const TItemEntry& Item)
{
    const char16_t* begin = Item.name;
    const char16_t* end = std::find(std::begin(Item.name), std::end(Item.name), u'\0');
    while (begin < end && *begin <= u' ')
        ++begin;
    while (end > begin && end[-1] <= u' ')
        --end;
    return QStringView(begin, end);
}

// A caret and the up to six units after it become a font tag, each code in turn,
// all tags closed at the end.
QString RewriteColourCodes(QString name)
{
    for (qsizetype caret; (caret = name.indexOf(QLatin1Char('^'))) >= 0;) {
        const QString code = name.mid(caret, 7);
        const QString tag = QLatin1String("<font color=#") + code.mid(1) + QLatin1Char('>');
        name = ReplaceAll(name, code, tag) + QLatin1String("</font>");
    }
    return name;
}

// Whether cleaning would change more than the trimming: escaping, colour codes, "|" or line breaks.
bool NeedsRewrite(QStringView name)
{
    for (const QChar unit : name) {
        switch (unit.unicode()) {
        case u'"':
        case u'&':
        case u'<':
        case u'>':
        case u'^':
        case u'|':
        case u'\r':
        case u'\n':
            return true;
        default:
            break;
        }
    }
    return false;
}

QString CleanName(QStringView trimmed)
{
    QString name = RewriteColourCodes(HtmlEscape(trimmed.toString()));
    name = ReplaceAll(name, QStringLiteral("|"), QStringLiteral("!"));
    name = ReplaceAll(name, QStringLiteral("\r\n"), QStringLiteral(" "));
    return ReplaceAll(name, QStringLiteral("\n"), QStringLiteral(" "));
}

bool FileExists(const QString& name)
{
    const QFileInfo info(name);
    return info.exists() && !info.isDir();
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

// Both reads; false once the user has been told why the run ends.
bool ReadInputs(const QString& ElemFileName, const QString& PathFileName, TItemList& ItemList, OrvoPathData& PathData,
                const MessageSink& ShowMessage)
{
    const bool pathsRead = ShowingReadErrors(ShowMessage, [&] {
        OrvoPathData table;
        ReadPathData(PathFileName, table);
        PathData = std::move(table);
        return true;
    });
    return pathsRead &&
           ShowingReadErrors(ShowMessage, [&] { return ReadElementItems(ElemFileName, ItemList, ShowMessage); });
}

void AppendDecimal(TextFileWriter& output, std::uint64_t value)
{
    char digits[24];
    const auto end = std::to_chars(std::begin(digits), std::end(digits), value).ptr;
    output.AppendBytes(std::string_view(digits, static_cast<std::size_t>(end - digits)));
}

// Icon names in UTF-8 by path ID: many items share an icon, and the lookup lower-cases.
class IconNames {
public:
    explicit IconNames(const OrvoPathData& pathData) : pathData_(pathData) {}
    const QByteArray& For(const TItemEntry& item)
    {
        auto found = names_.find(item.path_id);
        if (found == names_.end())
            found = names_.insert(item.path_id, GetIconFileName(item, pathData_).toUtf8());
        return found.value();
    }

private:
    const OrvoPathData& pathData_;
    QHash<std::int32_t, QByteArray> names_;
};

// Writes the lines and returns the skip report's count and text.
std::pair<std::int32_t, QString> WriteItemLines(const TItemList& ItemList, const OrvoPathData& PathData,
                                                const QString& outputFile)
{
    TextFileWriter output(outputFile);
    std::unordered_set<std::uint32_t> SeenIds;
    SeenIds.reserve(ItemList.size());
    IconNames icons(PathData);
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
        if (!SeenIds.insert(item.id).second) {
            ++skipCount;
            skipReport += QStringLiteral("\r\n%1 - %2 (%3 list)")
                              .arg(QString::number(static_cast<std::int32_t>(item.id)), item.Name(),
                                   QString::number(item.list));
            continue;
        }
        AppendDecimal(output, item.id);
        output.AppendBytes("|");
        const QStringView trimmed = TrimmedName(item);
        if (NeedsRewrite(trimmed))
            output.AppendUtf16(CleanName(trimmed));
        else
            output.AppendUtf16(trimmed.utf16(), trimmed.size());
        output.AppendBytes("|");
        const QByteArray& icon = icons.For(item);
        output.AppendBytes(std::string_view(icon.constData(), static_cast<std::size_t>(icon.size())));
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
    return CleanName(TrimmedName(Item));
}

void GenerateItemNameList(const QString& ElemFileName, const QString& PathFileName, const QString& OutputFolder,
                          TItemList& ItemList, OrvoPathData& PathData, const MessageSink& ShowMessage)
{
    if (!InputsPresent(ElemFileName, PathFileName, ShowMessage))
        return;
    if (!ReadInputs(ElemFileName, PathFileName, ItemList, PathData, ShowMessage))
        return;

    const QString folder = OutputFolder.endsWith(QLatin1Char('/')) ? OutputFolder : OutputFolder + QLatin1Char('/');
    const auto [skipCount, skipReport] = WriteItemLines(ItemList, PathData, folder + QStringLiteral("items_ext.txt"));
    ShowMessage(QStringLiteral("Файл сохранен в папке ") + folder + QStringLiteral("\r\nПропущено дабл ID: ") +
                QString::number(skipCount) + skipReport);
}
