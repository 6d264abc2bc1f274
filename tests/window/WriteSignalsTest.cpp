// A write that the system would end with a signal: into a pipe whose reader went away
// (SIGPIPE) and past the file-size limit (SIGXFSZ). The program's start-up makes both
// harmless, so the run fails with the usual message and the window stays usable. The
// tests run inside the program's application object, so they fail if it stops doing so.

#include "WindowTest.h"

#include "FileTraps.h"
#include "GameFileWriter.h"
#include "SystemErrorText.h"

#include <QPushButton>
#include <QtTest/QTest>

#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cerrno>
#include <thread>

namespace {

class WriteSignalsTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        ASSERT_TRUE(data.isValid());
        // An items_ext.txt of about 200 KB: more than a pipe holds.
        fixture::List list;
        for (std::uint32_t id = 1; id <= 4000; ++id)
            list.items.push_back({id, QString(32, QLatin1Char('n')), 0, {}});
        fixture::WriteFile(data.filePath("elements.data"), fixture::ElementFile(fixture::Version160, {{4, list}}));
        fixture::WriteFile(data.filePath("path.data"), fixture::PathFile(1, {}));
        window = MakeWindow();
        window->ElemFile->SetFileName(data.filePath("elements.data"));
        window->PathFile->SetFileName(data.filePath("path.data"));
        window->show();
    }

    QString Output() const { return Folder() + QStringLiteral("items_ext.txt"); }
    QString CannotWrite(int error) const
    {
        return QStringLiteral("Cannot write file \"%1\". %2.").arg(Output(), SystemErrorText(error));
    }

    QTemporaryDir data;
    std::unique_ptr<TScrivelMainForm> window;
};

TEST_F(WriteSignalsTest, APipeWhoseReaderStopsEarlyFailsTheRunWithItsMessage)
{
    const fixture::HangGuard guard;
    fixture::MakeFifo(Output());
    // Open before the run, so that the program finds a reader; it reads a little once
    // the program writes, then goes away.
    const int reader = ::open(QFile::encodeName(Output()).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(reader, 0);
    std::thread readALittle([reader] {
        char buffer[4096];
        pollfd waiting{reader, POLLIN, 0};
        if (::poll(&waiting, 1, -1) == 1)
            (void)!::read(reader, buffer, sizeof buffer);
        ::close(reader);
    });

    QTest::mouseClick(window->GenBut, Qt::LeftButton);
    readALittle.join();

    EXPECT_EQ(errors.texts, QStringList{CannotWrite(EPIPE)});
    EXPECT_TRUE(messages.texts.isEmpty());
    EXPECT_EQ(fixture::FolderEntries(Folder()), QStringList{"items_ext.txt"});
    EXPECT_TRUE(window->GenBut->isEnabled());
    EXPECT_TRUE(window->isVisible());
}

// In a child process, so that the limit stays out of the test process.
TEST_F(WriteSignalsTest, AFileSizeLimitBelowTheOutputFailsTheRunWithItsMessage)
{
    fixture::WriteFile(Output(), "previous run");
    fixture::ChildProcess child([&](int toParent, int) {
        rlimit limit{};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = 64 * 1024;
        ::setrlimit(RLIMIT_FSIZE, &limit);
        QTest::mouseClick(window->GenBut, Qt::LeftButton);
        // A second run fails the same way: the window is still usable.
        QTest::mouseClick(window->GenBut, Qt::LeftButton);
        fixture::WriteAll(toParent, errors.texts.join('\n').toUtf8());
    });
    const QString reported = QString::fromUtf8(child.ReadAll());
    const int status = child.End();

    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << fixture::DescribeWaitStatus(status).toStdString();
    EXPECT_EQ(reported, CannotWrite(EFBIG) + '\n' + CannotWrite(EFBIG));
    EXPECT_EQ(fixture::ReadFile(Output()), QByteArray("previous run"));
    EXPECT_EQ(fixture::FolderEntries(Folder()), QStringList{"items_ext.txt"});
}

}  // namespace
