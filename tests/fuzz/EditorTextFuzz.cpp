// The editor's text helpers on any input: colour texts, number parsing and formatting
// with the process-wide decimal separator, and the field texts of the save-by-field
// export. Each gives a value or its conversion error, and what is formatted parses back.

#include "EditorText.h"
#include "Errors.h"
#include "ExtSaveFields.h"
#include "FormatSettings.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

// The bytes of a record, zero-padded to the largest field (512 bytes) and to list 84's body type.
std::array<std::uint8_t, 512> Padded(const QByteArray& bytes)
{
    std::array<std::uint8_t, 512> record{};
    std::memcpy(record.data(), bytes.constData(), std::min<std::size_t>(record.size(), bytes.size()));
    return record;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2)
        return 0;
    SetDecimalSeparator(data[0] & 1 ? QLatin1Char(',') : QLatin1Char('.'));
    const QByteArray bytes(reinterpret_cast<const char*>(data + 2), static_cast<qsizetype>(size - 2));
    const QString text = QString::fromUtf8(bytes);

    switch (data[1] % 5) {
    case 0:
        try {
            if (HexToColor(text) > 0xFFFFFF)
                std::abort();
        } catch (const EConvertError&) {
        }
        IsHexString(bytes);
        break;
    case 1:
        try {
            const std::int32_t value = StrToInt(text);
            if (StrToInt(QString::number(value)) != value)
                std::abort();
        } catch (const EConvertError&) {
        }
        try {
            const std::int64_t value = StrToInt64(text);
            if (StrToInt64(QString::number(value)) != value)
                std::abort();
        } catch (const EConvertError&) {
        }
        break;
    case 2:
        try {
            StrToFloat(text);
        } catch (const EConvertError&) {
        }
        break;
    case 3: {
        double value = 0;
        std::memcpy(&value, Padded(bytes).data(), sizeof value);
        const int maxDecimals = data[1] / 5 % 8;
        const QString formatted = FormatDecimal(value, std::min(1, maxDecimals), maxDecimals);
        // Whatever is formatted parses again, to the value rounded at the last place kept.
        if (std::isfinite(value)) {
            const double back = StrToFloat(formatted);
            if (std::fabs(back - value) > 0.5 * std::pow(10.0, -maxDecimals) * (1 + 1e-9) + std::fabs(value) * 1e-15)
                std::abort();
        }
        break;
    }
    case 4: {
        const std::array<std::uint8_t, 512> record = Padded(bytes);
        static constexpr std::int32_t TypeCodes[] = {0, 1, 2, 4, 16, 32, 64, 128, 512, 3, -1};
        const std::int32_t typeCode = TypeCodes[data[1] / 5 % std::size(TypeCodes)];
        const QString value = FieldValueText(record.data(), typeCode);
        if (!FolderPart(value).isEmpty() && !value.startsWith(FolderPart(value)))
            std::abort();
        AppearanceFolderLines(record.data(), data[1] & 0x80 ? 84 : 7, data[0] & 2);
        break;
    }
    }
    return 0;
}
