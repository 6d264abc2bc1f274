/*
 * Turns the raw bytes of an element record into the texts the save-by-field export writes: one
 * field read by its type code, the folder part of a path, and the model folders of lists 7 and 84.
 */
#include "ExtSaveFields.h"

#include "FormatSettings.h"
#include "GameFormat.h"
#include "GameText.h"

#include <bit>

namespace {

// Byte offsets inside a record of list 7 or 84: the 32-byte GBK folder name and the 32-bit body
// type word.
constexpr int AppearanceNameOffset = 76;
constexpr int AppearanceNameBytes = 32;
constexpr int BodyTypeOffset = 388;

// Units up to the first zero unit, or all of them.
QString WideText(const std::uint8_t* Field, int Units)
{
    QString text;
    text.reserve(Units);
    for (int i = 0; i < Units; ++i) {
        // Each unit is two little-endian bytes: 0x41, 0x00 give "A".
        const auto unit = static_cast<char16_t>(Field[2 * i] | Field[2 * i + 1] << 8);
        if (unit == 0)
            break;
        text.append(QChar(unit));
    }
    return text;
}

QString GbkText(const std::uint8_t* Field, int Bytes)
{
    // No round trip through the system ANSI code page: that is GBK itself here, so it
    // would change nothing.
    return AnsiToWideCodePage(QByteArray(reinterpret_cast<const char*>(Field), Bytes), GameCodePage);
}

}  // namespace

const QString FemaleModelFolder = QStringLiteral("models\\players\\装备\\女\\");
const QString MaleModelFolder = QStringLiteral("models\\players\\装备\\男\\");

std::uint32_t ReadWord32(const std::uint8_t* Bytes)
{
    return UInt32At(Bytes);
}

QString FieldValueText(const std::uint8_t* Field, std::int32_t TypeCode)
{
    switch (TypeCode) {
    case 0:
        // The same word is read two ways: bytes FF FF FF FF give "-1" here and "4294967295" for
        // type 2.
        return QString::number(static_cast<std::int32_t>(ReadWord32(Field)));
    case 1:
        // Type 1 reinterprets the word's bits as a float.
        return FormatDecimal(static_cast<double>(std::bit_cast<float>(ReadWord32(Field))), 1, 6);
    case 2:
        return QString::number(ReadWord32(Field));
    case 4:
    case 16:
        return WideText(Field, 16);
    case 64:
        return WideText(Field, 32);
    case 512:
        return WideText(Field, 256);
    case 32:
        return GbkText(Field, 32);
    case 128:
        return GbkText(Field, 128);
    default:
        return QString();
    }
}

QString FolderPart(const QString& Value)
{
    return Value.left(GamePathNameStart(Value));
}

QStringList AppearanceFolderLines(const std::uint8_t* Record, std::int32_t ListNo, bool DropEmpty)
{
    if (ListNo != 7 && ListNo != 84)
        return {};
    const std::uint8_t* name = Record + AppearanceNameOffset;
    // Only the first byte is tested: a name starting with a zero byte counts as empty.
    if (DropEmpty && name[0] == 0)
        return {};
    const QString folder = GbkText(name, AppearanceNameBytes);
    if (ListNo == 7)
        return {FemaleModelFolder + folder, MaleModelFolder + folder};
    // A body type of 1 selects the female folder; any other value selects the male one.
    const bool female = static_cast<std::int32_t>(ReadWord32(Record + BodyTypeOffset)) == 1;
    return {(female ? FemaleModelFolder : MaleModelFolder) + folder};
}
