// Only regular files are read: anything else of the name is refused at once, never
// waited on (a pipe without a writer) and never read without end (/dev/zero).

#include "ElementsOrvo.h"
#include "Errors.h"
#include "FileTraps.h"

#include <QTemporaryDir>

#include "QtPrinters.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace {

TEST(InputKind, OnlyRegularFilesAreRead)
{
    QTemporaryDir dir;
    const QString fifo = dir.filePath("fifo.data");
    const QString socket = dir.filePath("socket.data");
    fixture::MakeFifo(fifo);
    fixture::MakeSocketFile(socket);
    const QString notRegular = QStringLiteral("Not a regular file");
    const std::pair<QString, QString> cases[] = {
        {fifo, notRegular},
        {QStringLiteral("/dev/zero"), notRegular},
        {socket, fixture::SystemReason(ENXIO)},  // a socket cannot even be opened
        {dir.path(), fixture::SystemReason(EISDIR)},
    };
    const fixture::HangGuard guard;
    for (const auto& [name, reason] : cases) {
        const QString expected = QStringLiteral("Cannot open file \"%1\". %2").arg(name, reason);
        TItemList items{TItemEntry{}};
        try {
            ReadElementItems(name, items, [](const QString& text) { ADD_FAILURE() << text.toStdString(); });
            ADD_FAILURE() << "read " << name.toStdString();
        } catch (const EFOpenError& error) {
            EXPECT_EQ(error.Message(), expected);
        }
        EXPECT_TRUE(items.empty());

        OrvoPathData table;
        try {
            ReadPathData(name, table);
            ADD_FAILURE() << "read " << name.toStdString();
        } catch (const EFOpenError& error) {
            EXPECT_EQ(error.Message(), expected);
        }
    }
}

}  // namespace
