// What waits for the first frame runs once, after the window has painted, and not before.
#include "shell/screen/FirstFrame.h"
#include "platform/ProcessFigures.h"

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

// Checks that a callback tied to a window's first paint runs once from the event loop and is
// dropped if the window dies first, then that the process's memory and thread figures agree with
// the line that reports them. The window tests pump events before counting, since the call is
// queued rather than made during the paint.
TEST(FirstFrame, RunsOnceAfterTheFirstPaintOnly) {
    QWidget window;
    window.resize(120, 80);
    int calls = 0;
    bool paintedBefore = false;
    AfterFirstFrame(window, [&] {
        ++calls;
        paintedBefore = window.testAttribute(Qt::WA_WState_ExplicitShowHide);
    });
    QApplication::processEvents();
    EXPECT_EQ(calls, 0) << "nothing was painted yet";

    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QTRY_COMPARE(calls, 1);
    EXPECT_TRUE(paintedBefore);
    window.repaint();
    window.update();
    QTest::qWait(20);
    EXPECT_EQ(calls, 1) << "later paints call nothing";
}

TEST(FirstFrame, NothingRunsForAWindowGoneBeforeItsFrame) {
    int calls = 0;
    {
        QWidget window;
        window.resize(50, 50);
        AfterFirstFrame(window, [&] { ++calls; });
        window.show();
        window.repaint(); // painted, the call queued, and the window gone before it runs
    }
    // Turns the event loop after the window's destruction, so a call still queued would show up in
    // the count.
    QTest::qWait(20);
    EXPECT_EQ(calls, 0);
}

TEST(ProcessFigures, TheKernelsCountsOfThisProcess) {
    const long before = ResidentKiB();
    ASSERT_GT(before, 0);
    // 64 MiB touched page by page are resident afterwards.
    const std::size_t size = 64u << 20;
    // Volatile keeps the compiler from dropping writes that are never read; new char[] without an
    // initializer leaves the block unwritten.
    std::unique_ptr<volatile char[]> block(new volatile char[size]);
    for (std::size_t i = 0; i < size; i += 4096)
        block[i] = 1;
    // 64 MiB is 65536 KiB; asking for 61440 leaves 4 MiB of slack for other memory released
    // meanwhile.
    EXPECT_GE(ResidentKiB(), before + 60 * 1024);
    EXPECT_GE(ThreadCount(), 1);
    const std::string line = FirstFrameLine();
    long kib = 0;
    int threads = 0;
    ASSERT_EQ(std::sscanf(line.c_str(), "first-frame rss-kib=%ld threads=%d", &kib, &threads), 2)
        << line;
    // The block is still allocated here, so the reported line must include it too.
    EXPECT_GE(kib, before + 60 * 1024);
    EXPECT_EQ(threads, ThreadCount());
}
