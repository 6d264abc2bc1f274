/*
 * Holds INI settings as named sections of trimmed "key=value" lines, loaded from a UTF-8 file in
 * the constructor and written back whole by UpdateFile. Load, ReadString and WriteString all find
 * a section with IndexOfSection and a key with IndexOfKey, and in both searches the first
 * case-insensitive match wins. Lines produces the text that UpdateFile writes, one header, its
 * lines and a blank line per section.
 */
#include "IniFile.h"

#include "Errors.h"
#include "InputFile.h"
#include "TextFileWriter.h"
#include "TextLines.h"

#include <QFileInfo>

namespace {

// Spaces and control characters around a line, key or value are not part of it.
QString TrimBlanks(const QString& text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    // Any code point up to 0x20 counts as blank, tabs and CR included: "  a=b\t" becomes "a=b".
    while (begin < end && text[begin].unicode() <= 0x20)
        ++begin;
    while (end > begin && text[end - 1].unicode() <= 0x20)
        --end;
    return text.mid(begin, end - begin);
}

bool SameName(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// The index of the line "Ident=...", or -1.
qsizetype IndexOfKey(const QStringList& lines, const QString& Ident)
{
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // Only the text before the first "=" is compared, as it stands; Load has already trimmed
        // stored keys.
        const qsizetype equals = lines[i].indexOf(QLatin1Char('='));
        if (equals >= 0 && SameName(lines[i].left(equals), Ident))
            return i;
    }
    return -1;
}

}  // namespace

TMemIniFile::TMemIniFile(QString FileName) : fileName_(std::move(FileName))
{
    if (!QFileInfo::exists(fileName_))
        return;
    // A leading byte-order mark is skipped; a file without one is UTF-8 all the same.
    Load(DecodeUtf8Text(ReadInputFile(fileName_)));
}

void TMemIniFile::Load(const QString& text)
{
    IniSection* current = nullptr;
    for (const QString& raw : SplitLines(text)) {
        const QString line = TrimBlanks(raw);
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')))
            continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            // "[ Main ]" gives the name "Main". A repeated name makes a second section, which is
            // written back but never found by IndexOfSection.
            sections_.push_back({TrimBlanks(line.mid(1, line.size() - 2)), {}});
            current = &sections_.back();
            continue;
        }
        // Lines before the first header have no section to go to.
        if (!current)
            continue;
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals < 0)
            current->lines.append(line);
        else
            current->lines.append(TrimBlanks(line.left(equals)) + QLatin1Char('=') + TrimBlanks(line.mid(equals + 1)));
    }
}

qsizetype TMemIniFile::IndexOfSection(const QString& name) const
{
    for (std::size_t i = 0; i < sections_.size(); ++i) {
        if (SameName(sections_[i].name, name))
            return static_cast<qsizetype>(i);
    }
    return -1;
}

QString TMemIniFile::ReadString(const QString& Section, const QString& Ident, const QString& Default) const
{
    const qsizetype sectionIndex = IndexOfSection(Section);
    if (sectionIndex < 0)
        return Default;
    const QStringList& lines = sections_[static_cast<std::size_t>(sectionIndex)].lines;
    const qsizetype index = IndexOfKey(lines, Ident);
    if (index < 0)
        return Default;
    const QString& line = lines[index];
    // The value is everything after the first "=", so "a=b=c" reads as "b=c".
    return line.mid(line.indexOf(QLatin1Char('=')) + 1);
}

void TMemIniFile::WriteString(const QString& Section, const QString& Ident, const QString& Value)
{
    if (HasLineBreak(Section) || HasLineBreak(Ident) || HasLineBreak(Value))
        throw EWriteError(QStringLiteral("Cannot write file \"%1\". A settings value cannot hold a line break")
                              .arg(QFileInfo(fileName_).absoluteFilePath()));
    qsizetype sectionIndex = IndexOfSection(Section);
    // A new section goes after all existing ones, with its name as given.
    if (sectionIndex < 0) {
        sections_.push_back({Section, {}});
        sectionIndex = static_cast<qsizetype>(sections_.size()) - 1;
    }
    QStringList& lines = sections_[static_cast<std::size_t>(sectionIndex)].lines;
    const QString line = Ident + QLatin1Char('=') + Value;
    const qsizetype index = IndexOfKey(lines, Ident);
    if (index < 0)
        lines.append(line);
    else
        lines[index] = line;
}

QStringList TMemIniFile::Lines() const
{
    QStringList lines;
    for (const IniSection& section : sections_) {
        lines.append(QLatin1Char('[') + section.name + QLatin1Char(']'));
        lines.append(section.lines);
        lines.append(QString());
    }
    return lines;
}

void TMemIniFile::UpdateFile() const
{
    TextFileWriter file(fileName_);
    // The UTF-8 byte-order mark comes first, then each line followed by CR LF.
    file.AppendBytes("\xEF\xBB\xBF");
    for (const QString& line : Lines()) {
        file.AppendUtf16(line);
        file.AppendBytes("\r\n");
    }
    file.Close();
}
