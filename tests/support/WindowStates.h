#pragma once
// A window minimised and restored the way the window system does it: through its
// platform window, so that Qt sends the spontaneous show events of a real restore.

#include <QWidget>
#include <QWindow>
#include <QtTest/QTest>

#include <gtest/gtest.h>

// Leaves Window restored and active again; a failure ends the calling test
// (ASSERT_NO_FATAL_FAILURE around the call).
inline void MinimiseAndRestore(QWidget& Window)
{
    QWindow* const handle = Window.windowHandle();
    ASSERT_NE(handle, nullptr);
    handle->setWindowState(Qt::WindowMinimized);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Window.isMinimized(); }));
    handle->setWindowState(Qt::WindowNoState);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !Window.isMinimized(); }));
    Window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Window));
}
