// Measures the box of a long result message side by side with its text:
//   message_box_bench [LINES]   (default 1000000 skip entries)
// stderr: the time to build the text and to build and show the box, and the memory
// the box adds, also as a multiple of the text's own size.

#include "MessageBox.h"

#include <QApplication>
#include <QDialog>
#include <QFile>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

using Clock = std::chrono::steady_clock;

// The resident set in kilobytes, from the kernel's status of this process.
long ResidentKilobytes(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return std::atol(line.mid(static_cast<qsizetype>(std::strlen(field))).trimmed().constData());
    return 0;
}

double MillisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    const int lines = argc > 1 ? std::atoi(argv[1]) : 1000000;

    const Clock::time_point textStart = Clock::now();
    QString text = QStringLiteral("Файл сохранен в папке /home/user/orvo/\r\nПропущено дабл ID: %1").arg(lines);
    for (int i = 0; i < lines; ++i)
        text += QStringLiteral("\r\n%1 - Меч ^ff0000Red (%2 list)").arg(100000 + i).arg(i % 200);
    text.squeeze();
    const double textMs = MillisecondsSince(textStart);
    const long before = ResidentKilobytes("VmRSS:");

    const Clock::time_point boxStart = Clock::now();
    {
        const std::unique_ptr<QDialog> box = MakeMessageBox(text, MessageBoxKind::Plain);
        box->show();
        QApplication::processEvents();
        const double boxMs = MillisecondsSince(boxStart);
        const long after = ResidentKilobytes("VmRSS:");
        const double textMb = static_cast<double>(text.size()) * 2 / 1e6;
        const double boxMb = static_cast<double>(after - before) / 1e3;
        std::fprintf(stderr, "lines %d, text %.1f MB built in %.0f ms\n", lines, textMb, textMs);
        std::fprintf(stderr, "box built and shown in %.0f ms (%.2f x the text's building)\n", boxMs, boxMs / textMs);
        std::fprintf(stderr, "box adds %.1f MB = %.2f x the text's size; %dx%d\n", boxMb, boxMb / textMb, box->width(),
                     box->height());
    }
    return 0;
}
