/*
 * Reads fields of the kernel's per-process status file and scales them to MiB; ResetPeak writes to
 * clear_refs so that a later PeakMiB counts from the resident set at that moment.
 */
#include "ProcessMemory.h"

#include <QByteArray>
#include <QFile>
#include <QList>

namespace {

// A field of /proc/self/status, in KiB; 0 where it cannot be read.
double StatusKibibytes(const QByteArray& field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(field.size()).trimmed().split(' ').value(0).toDouble();
    return 0;
}

}  // namespace

double ResidentMiB()
{
    return StatusKibibytes("VmRSS:") / 1024.0;
}

double PeakMiB()
{
    return StatusKibibytes("VmHWM:") / 1024.0;
}

bool ResetPeak()
{
    QFile clearRefs(QStringLiteral("/proc/self/clear_refs"));
    return clearRefs.open(QIODevice::WriteOnly) && clearRefs.write("5") == 1 && clearRefs.flush();
}
