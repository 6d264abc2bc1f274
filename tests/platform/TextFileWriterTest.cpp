#include "Errors.h"
#include "TextFileWriter.h"

#include <QFile>
#include <QTemporaryDir>

#include "QtPrinters.h"

#include <gtest/gtest.h>

namespace {

QByteArray Contents(const QString& fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

TEST(TextFileWriter, WritesUtf8)
{
    QTemporaryDir dir;
    const QString name = dir.filePath("out.txt");
    {
        TextFileWriter writer(name);
        writer.AppendBytes("1|");
        writer.AppendUtf16(QStringLiteral("Ж中") + QString::fromUcs4(U"\U0001F600"));
        // Surrogate halves without their partner.
        const char16_t lone[] = {u'a', 0xD800, u'b', 0xDC00};
        writer.AppendUtf16(lone, 4);
        writer.Close();
    }
    EXPECT_EQ(Contents(name), QByteArray("1|\xD0\x96\xE4\xB8\xAD\xF0\x9F\x98\x80" "a\xEF\xBF\xBD" "b\xEF\xBF\xBD"));
}

TEST(TextFileWriter, ReplacesAnExistingFile)
{
    QTemporaryDir dir;
    const QString name = dir.filePath("out.txt");
    QFile old(name);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("a much longer old content");
    old.close();
    TextFileWriter writer(name);
    writer.AppendBytes("new");
    writer.Close();
    EXPECT_EQ(Contents(name), QByteArray("new"));
}

TEST(TextFileWriter, ReportsWhatCannotBeCreatedOrWritten)
{
    QTemporaryDir dir;
    const QString missing = dir.filePath("no/such/folder/out.txt");
    try {
        TextFileWriter writer(missing);
        FAIL() << "created a file in a missing folder";
    } catch (const EFCreateError& error) {
        EXPECT_TRUE(error.Message().startsWith(QStringLiteral("Cannot create file \"") + missing + "\"."))
            << error.what();
    }

    // A full disk shows when the buffered lines go out.
    TextFileWriter full(QStringLiteral("/dev/full"));
    full.AppendBytes("line\r\n");
    EXPECT_THROW(full.Close(), EWriteError);
}

}  // namespace
