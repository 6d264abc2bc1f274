#pragma once
// An INI file held in memory: the constructor reads the whole file, values are read
// and set in memory, UpdateFile writes everything back. The file is UTF-8; it is
// written with the byte-order mark and CR LF after every line.
//
// What survives a round trip: every section with its lines, in their order. What does
// not: comment lines (";"), blank lines and lines before the first section header;
// each section is written as its header, its lines and one empty line.

#include <QString>
#include <QStringList>

#include <vector>

class TMemIniFile {
public:
    // Reads FileName; a missing file gives empty settings. A file that exists but
    // cannot be read, or is no regular file, raises EFOpenError or EReadError.
    explicit TMemIniFile(QString FileName);

    // Section and key names are matched without regard to case.
    QString ReadString(const QString& Section, const QString& Ident, const QString& Default) const;
    // Adds the section and the key where missing; a new key goes at the end of its section.
    // A section, key or value with a line break (CR or LF) would write a line of its
    // own, read back as another key: it is refused with EWriteError naming the file,
    // and nothing changes.
    void WriteString(const QString& Section, const QString& Ident, const QString& Value);

    // Writes the whole content, whether or not anything changed; raises
    // EFCreateError or EWriteError.
    void UpdateFile() const;

    // The lines UpdateFile writes, without line ends.
    QStringList Lines() const;

private:
    struct IniSection {
        QString name;
        QStringList lines;  // "key=value", or a line without "=" kept as it stands
    };

    // The first section of that name, or -1.
    qsizetype IndexOfSection(const QString& name) const;
    void Load(const QString& text);

    QString fileName_;
    std::vector<IniSection> sections_;
};
