#pragma once
// The texts that the save-by-field export makes from the bytes of element records:
// one field by its type code, the folder part of a path, and the appearance folders
// of lists 7 and 84.

#include <QString>
#include <QStringList>

#include <cstdint>

// Little-endian 32-bit word at Bytes.
std::uint32_t ReadWord32(const std::uint8_t* Bytes);

// The text of the field at Field, read by its type code: 0 signed, 1 float with the
// process-wide decimal separator, 2 unsigned, 4/16/64/512 UTF-16 text of 16/16/32/256
// units, 32/128 GBK text of 32/128 bytes. Any other type code gives the empty text.
QString FieldValueText(const std::uint8_t* Field, std::int32_t TypeCode);

// Everything up to and including the last "\" or ":", or the empty text.
QString FolderPart(const QString& Value);

// The character model folders that lists 7 and 84 keep their appearance in.
extern const QString FemaleModelFolder;
extern const QString MaleModelFolder;

// The appearance-folder lines of one record: list 7 gives the female then the male
// folder, list 84 the folder its body type at offset 388 selects, other lists nothing.
// An empty folder name (offset 76) gives no line when DropEmpty is set.
QStringList AppearanceFolderLines(const std::uint8_t* Record, std::int32_t ListNo, bool DropEmpty);
