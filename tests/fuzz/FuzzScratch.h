#pragma once
// A scratch folder for the fuzz targets that must hand their input over as a file.
// On /dev/shm where there is one, so that the sync of every replaced file costs no
// disk write.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

inline QString ScratchFolder()
{
    static QTemporaryDir dir(QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm/orvo-fuzz-XXXXXX")
                                                                       : QDir::tempPath() + "/orvo-fuzz-XXXXXX");
    if (!dir.isValid())
        std::abort();
    return dir.path() + QLatin1Char('/');
}

// Writes the bytes to the scratch file of that name and returns its path.
inline QString ScratchFile(const QString& name, const char* bytes, std::size_t size)
{
    const QString path = ScratchFolder() + name;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(bytes, static_cast<qint64>(size)) != static_cast<qint64>(size))
        std::abort();
    return path;
}
