// Any bytes as ScrivelOrvo.ini: read, the two paths set, written and read again.
// What was read survives the round trip line for line, and the paths come back.

#include "Errors.h"
#include "FuzzScratch.h"
#include "IniFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString file = ScratchFile(QStringLiteral("ScrivelOrvo.ini"), reinterpret_cast<const char*>(data), size);
    TMemIniFile settings(file);
    const QStringList read = settings.Lines();
    settings.UpdateFile();
    if (TMemIniFile(file).Lines() != read)
        std::abort();

    const QString elements = QStringLiteral("/игры/elements.data");
    settings.WriteString(QStringLiteral("Options"), QStringLiteral("ElementFile"), elements);
    settings.WriteString(QStringLiteral("Options"), QStringLiteral("PathFile"), QString());
    settings.UpdateFile();
    const TMemIniFile again(file);
    if (again.Lines() != settings.Lines() ||
        again.ReadString(QStringLiteral("options"), QStringLiteral("elementfile"), QString()) != elements ||
        again.ReadString(QStringLiteral("Options"), QStringLiteral("PathFile"), QStringLiteral("absent")) != QString())
        std::abort();
    return 0;
}
