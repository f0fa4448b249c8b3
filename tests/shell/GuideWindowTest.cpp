// The guide's own window, for a desktop that cannot open text files: it opens only then, shows
// the file as plain text, finds words with Ctrl+F and Enter, and reads no file beyond its bound.
#include "shell/desktop/GuideWindow.h"
#include "shell/texts/ShellTexts.h"
#include "support/RecordingDesktop.h"
#include "support/TempFiles.h"

#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>
#include <gtest/gtest.h>

namespace {

const QByteArray Guide = "Stakkato <b>guide</b>\n"
                         "Drop a figure with Space.\n"
                         "Keys: the Keys dialog changes them.\n"
                         "Umlaute: Größe\n";

class GuideWindowTest : public ::testing::Test {
protected:
    TTempFolder Files;
    TDesktopLog Log;
    TRecordingDesktop Desktop{Log};
    QWidget Owner;

    TGuideWindow* Window() const {
        return Owner.findChild<TGuideWindow*>(QString(), Qt::FindDirectChildrenOnly);
    }
};

// Why: the desktop's own program is the first choice; our window only stands in for it.
TEST_F(GuideWindowTest, OpensOnlyWhenTheDesktopCannot) {
    const QString file = Files.Write(QStringLiteral("ReadMe.txt"), Guide);
    OpenGuide(Desktop, &Owner, file);
    EXPECT_EQ(Log.Calls, QStringList{QStringLiteral("open ") + file});
    EXPECT_EQ(Window(), nullptr);

    Log.OpenSucceeds = false;
    OpenGuide(Desktop, &Owner, file);
    TGuideWindow* window = Window();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->Text()->isReadOnly());
    EXPECT_EQ(window->windowTitle(), ShellText("Guide", "Title"));
    // The text as the file holds it: markup stays letters, UTF-8 is decoded.
    EXPECT_EQ(window->Text()->toPlainText(), QString::fromUtf8(Guide));
    EXPECT_FALSE(window->Text()->document()->firstBlock().charFormat().font().bold());

    // A second request reuses the open window.
    OpenGuide(Desktop, &Owner, file);
    EXPECT_EQ(Owner.findChildren<TGuideWindow*>().size(), 1);
}

// Why: the find field is the way through a long guide: Ctrl+F reaches it, Enter moves to the
// next match and wraps around; a word the guide lacks is said so.
TEST_F(GuideWindowTest, CtrlFAndEnterFindTheNextMatch) {
    Log.OpenSucceeds = false;
    OpenGuide(Desktop, &Owner, Files.Write(QStringLiteral("ReadMe.txt"), Guide));
    TGuideWindow* window = Window();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    window->Text()->setFocus();
    QTest::keyClick(window->Text(), Qt::Key_F, Qt::ControlModifier);
    ASSERT_TRUE(window->FindField()->hasFocus());

    const QString text = QString::fromUtf8(Guide);
    const int first = text.indexOf(QStringLiteral("Keys"));
    const int second = text.indexOf(QStringLiteral("Keys"), first + 1);
    QTest::keyClicks(window->FindField(), QStringLiteral("keys"));
    QTest::keyClick(window->FindField(), Qt::Key_Return);
    EXPECT_EQ(window->Text()->textCursor().selectionStart(), first);
    EXPECT_EQ(window->Text()->textCursor().selectedText(), QStringLiteral("Keys"));
    QTest::keyClick(window->FindField(), Qt::Key_Return);
    EXPECT_EQ(window->Text()->textCursor().selectionStart(), second);
    QTest::keyClick(window->FindField(), Qt::Key_Return); // past the last: from the start
    EXPECT_EQ(window->Text()->textCursor().selectionStart(), first);
    EXPECT_TRUE(window->isVisible()); // Enter went to the find field, not to a button

    window->FindField()->setText(QStringLiteral("Größe"));
    EXPECT_TRUE(window->FindNext());
    EXPECT_EQ(window->Text()->textCursor().selectedText(), QStringLiteral("Größe"));
    window->FindField()->setText(QStringLiteral("nowhere"));
    EXPECT_FALSE(window->FindNext());
    EXPECT_EQ(window->Text()->textCursor().selectedText(), QStringLiteral("Größe"));
}

// Why: a guide is a file from outside: one past the bound is not read, a missing one is said.
TEST_F(GuideWindowTest, AFileTooBigOrMissingIsNotShown) {
    const QString big = Files.FilePath(QStringLiteral("Big.txt"));
    {
        QFile f(big);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_TRUE(f.resize(MaxGuideFileSize + 1)); // sparse: no disk used
    }
    const QString fits = Files.FilePath(QStringLiteral("Fits.txt"));
    {
        QFile f(fits);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        const QByteArray line = QByteArray(63, 'a') + '\n';
        for (qint64 i = 0; i < MaxGuideFileSize / line.size(); ++i)
            f.write(line);
    }
    Log.OpenSucceeds = false;
    struct TCase {
        QString File;
        QString Shown;
    };
    const TCase cases[] = {
        {big, ShellText("Guide", "Unreadable").arg(big)},
        {Files.FilePath(QStringLiteral("Gone.txt")),
         ShellText("Guide", "Unreadable").arg(Files.FilePath(QStringLiteral("Gone.txt")))},
        {Files.Path(), ShellText("Guide", "Unreadable").arg(Files.Path())}, // a folder
    };
    for (const TCase& c : cases) {
        OpenGuide(Desktop, &Owner, c.File);
        ASSERT_NE(Window(), nullptr);
        EXPECT_EQ(Window()->Text()->toPlainText(), c.Shown) << c.File.toStdString();
    }
    OpenGuide(Desktop, &Owner, fits); // at the bound: read whole
    EXPECT_EQ(Window()->Text()->toPlainText().size(), MaxGuideFileSize);
    EXPECT_EQ(Window()->Text()->blockCount(), MaxGuideFileSize / 64 + 1);
}

} // namespace
