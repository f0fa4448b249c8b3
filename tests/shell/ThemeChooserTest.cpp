// The Themes window: the Theme menu's themes with their name, cell size and game type, the
// thumbnails drawn offscreen and kept in the cache folder, broken themes and cache files, and
// opening a theme through the menu's own path.
#include "shell/themes/ThemeChooser.h"
#include "platform/IniFile.h"
#include "platform/Random.h"
#include "platform/StyleManager.h"
#include "shell/skin/MainWidgets.h"
#include "shell/texts/ChooserTexts.h"
#include "shell/themes/FileMenus.h"
#include "shell/themes/ThemePreview.h"
#include "shell/themes/ThumbnailCache.h"
#include "support/RecordingDesktop.h"
#include "support/WindowFixture.h"
#include "theme/ThemeReader.h"
#include "theme/ThemeValues.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>

namespace {

// A theme with a flat field of `field` colour (0xBBGGRR) and no grid.
QByteArray FlatTheme(const char* field) {
    return QByteArray("[Stakkato]\nFigureSize=16\nColor=$808080\nStyleName=Carbon\n"
                      "[Field]\nColor=") +
           field + "\nGrid=0\nShadow=0\n";
}

bool WaitForThumbnails(const TThemeChooser& chooser) {
    return QTest::qWaitFor([&] { return chooser.ThumbnailsDone(); }, 20000);
}

// The files are read away from the window: their details arrive after ShowThemes.
bool WaitForEntries(const TThemeChooser& chooser) {
    return QTest::qWaitFor([&] { return chooser.EntriesDone(); }, 20000);
}

int ColourDistance(QColor a, QColor b) {
    return std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()),
                     std::abs(a.blue() - b.blue())});
}

class ThemeChooserTest : public ::testing::Test {
protected:
    TRedirectedSettings Settings;
    TTempFolder Root;
    int Renders = 0;

    QString Write(const QString& relative, const QByteArray& text) const {
        QDir().mkpath(QFileInfo(Root.FilePath(relative)).absolutePath());
        return Root.Write(relative, text);
    }
    // A chooser whose renderer counts its calls and draws a window of one colour per file.
    std::unique_ptr<TThemeChooser> CountingChooser() {
        auto chooser = std::make_unique<TThemeChooser>();
        chooser->SetRenderer([this](const QString& file) {
            ++Renders;
            QImage image(400, 300, QImage::Format_RGB32);
            image.fill(QColor::fromRgb(qHash(file) | 0xff000000u));
            return image;
        });
        return chooser;
    }
};

} // namespace

// Why: the window must list what the Theme menu lists, in its order, and tell each theme's
// cell size and game type as the window would read them (ranges clamped, "GameType" 1..3
// meaning full, plain and custom).
TEST_F(ThemeChooserTest, ListsTheMenusThemesWithCellSizeAndGameType) {
    Write("16/Tiny.ini", "[Stakkato]\nFigureSize=16\nGameType=2\n");
    Write("Themes/red.ini", "[Stakkato]\nFigureSize=40\nGameType=3\nPerson=0\n");
    Write("Blue.ini", "[Stakkato]\n");
    const QString user = Settings.UserDataPath() + "/Stakkato/Themes/";
    QDir().mkpath(user);
    {
        QFile f(user + "Mine.ini");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[stakkato]\nFigureSize=99\nGameType=1\n");
    }
    {
        QFile f(user + "junk.ini");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("\x01\x02 this is no theme \xff\xfe");
    }

    QWidget window;
    TMainWidgets w = CreateMainWidgets(window);
    TFileMenus menus(w);
    menus.ThemeMIClick(Root.Path(), QString());
    menus.UserThemesToMenu(user);
    auto chooser = CountingChooser();
    chooser->ShowThemes(menus.ThemeFiles(), Root.FilePath("Themes/red.ini"));
    ASSERT_TRUE(WaitForEntries(*chooser));

    struct Row {
        const char* Name;
        bool Readable;
        int CellSize, GameType;
        const char* Text;
    };
    const Row expected[] = {{"Tiny", true, 16, 1, "Tiny\n16 px, plain"},
                            {"red", true, 40, 2, "red\n40 px, custom"},
                            {"Blue", true, 32, 0, "Blue\n32 px, full"},
                            {"junk", false, 0, 0, "junk\ncannot be read"},
                            {"Mine", true, 64, 0, "Mine\n64 px, full"}};
    ASSERT_EQ(chooser->Entries().size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(expected[i].Name);
        const TThemeEntry& e = chooser->Entries()[i];
        EXPECT_EQ(e.Name, expected[i].Name);
        EXPECT_EQ(e.Readable, expected[i].Readable);
        if (e.Readable) {
            EXPECT_EQ(e.CellSize, expected[i].CellSize);
            EXPECT_EQ(e.GameType, expected[i].GameType);
        }
        EXPECT_EQ(chooser->List()->item(int(i))->text(), expected[i].Text);
    }
    // The theme in use is the selected one.
    EXPECT_EQ(chooser->List()->currentRow(), 1);
}

// Why: a thumbnail must show the theme itself: two themes of different field colours give
// different pictures, each with its field colour where its field is.
TEST_F(ThemeChooserTest, ThumbnailsShowEachThemesOwnField) {
    const QString green = Write("Green.ini", FlatTheme("$00C000"));
    const QString red = Write("Red.ini", FlatTheme("$0000D0"));
    TThemeChooser chooser;
    chooser.ShowThemes({green, red}, QString());
    ASSERT_TRUE(WaitForThumbnails(chooser));

    const std::vector<QImage>& thumbs = chooser.Thumbnails();
    ASSERT_EQ(thumbs.size(), 2u);
    EXPECT_NE(thumbs[0], thumbs[1]);
    const QColor fields[] = {QColor(0, 0xC0, 0), QColor(0xD0, 0, 0)};
    for (int i = 0; i < 2; ++i) {
        const QString file = i == 0 ? green : red;
        SCOPED_TRACE(file.toStdString());
        TThemeValues values;
        ReadTheme(TMemIniFile(file), values, TThemeReadContext{Root.Path() + "/", "", {}});
        const TAppearance& a = values.Look;
        const QImage& thumb = thumbs[std::size_t(i)];
        EXPECT_EQ(thumb.width(), ThumbnailWidth);
        const double scale = double(thumb.width()) / a.ClientWidthS;
        // High in the field, where no figure has landed: the field colour, scaled.
        const QPoint inField(int((a.FieldLeft + a.FieldWidth / 2) * scale),
                             int((a.FieldTop + a.FieldHeight / 6) * scale));
        EXPECT_LE(ColourDistance(thumb.pixelColor(inField), fields[i]), 6);
        // And not the window colour around it.
        EXPECT_GT(ColourDistance(thumb.pixelColor(1, 1), fields[i]), 60);
        // The cache keeps what was shown.
        EXPECT_EQ(CachedThumbnail(file).convertToFormat(thumb.format()), thumb);
    }
    EXPECT_TRUE(ThumbnailFile(green).startsWith(Settings.CachePath() + "/Stakkato/thumbnails/"));
}

// Why: drawing a thumbnail must not touch the running window: the application keeps its
// visual style and palette, the shared random source goes on as if nothing was drawn, and no
// setting is written; the preview itself takes its colours from the theme's style.
TEST_F(ThemeChooserTest, RenderingLeavesTheApplicationAsItWas) {
    ASSERT_TRUE(TStyleManager::TrySetStyle("Carbon"));
    const QPalette before = QApplication::palette();
    RandSeed(1234);
    TRandomSource expected = SharedRandom();
    // The window colour is the system button face; the random colour field draws random
    // numbers.
    const QString paper = Write("Paper.ini", "[Stakkato]\nFigureSize=16\nStyleName=Paper\n"
                                             "[Pictures]\nGenerator=1\n");
    const QImage window = RenderThemeWindow(paper);
    ASSERT_FALSE(window.isNull());
    EXPECT_EQ(TStyleManager::ActiveStyle(), "Carbon");
    EXPECT_EQ(QApplication::palette(), before);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(Random(1000000), expected.Next(1000000));
    // Nor is the theme remembered as the player's: the settings file stays untouched.
    EXPECT_FALSE(QFileInfo::exists(Settings.SettingsFolder() + "/boot.ini"));

    const QString plain = Write("Plain.ini", "[Stakkato]\nFigureSize=16\nStyleName=Paper\n");
    const QImage plainWindow = RenderThemeWindow(plain);
    EXPECT_EQ(plainWindow.pixelColor(2, 2), QColor(0xe8, 0xe8, 0xe8)); // Paper's button face
}

// Why: the cache must spare the drawing while a theme file is unchanged and redraw it once
// the file changes (time or size), and a cache file that is damaged is drawn again and
// replaced rather than shown or crashing the window.
TEST_F(ThemeChooserTest, CacheServesUnchangedThemesAndRemakesTheRest) {
    const QString a = Write("A.ini", "[Stakkato]\n");
    const QString b = Write("B.ini", "[Stakkato]\nGameType=2\n");
    auto show = [&] {
        auto chooser = CountingChooser();
        chooser->ShowThemes({a, b}, a);
        EXPECT_TRUE(WaitForThumbnails(*chooser));
        return chooser->Thumbnails();
    };
    const std::vector<QImage> first = show();
    EXPECT_EQ(Renders, 2);

    struct Case {
        const char* What;
        std::function<void()> Change;
        int Renders; // of A
    };
    const QDateTime time = QFileInfo(a).lastModified();
    auto setTime = [&](const QDateTime& t) {
        QFile f(a);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(t, QFileDevice::FileModificationTime));
    };
    const Case cases[] = {
        {"unchanged", [] {}, 0},
        {"newer file time", [&] { setTime(time.addSecs(30)); }, 1},
        {"same time, other size",
         [&] {
             Root.Write("A.ini", "[Stakkato]\nFigureSize=32\n");
             setTime(time.addSecs(30));
         },
         1},
        {"cache file removed", [&] { QFile::remove(ThumbnailFile(a)); }, 1},
        {"cache file cut short",
         [&] {
             QFile f(ThumbnailFile(a));
             ASSERT_TRUE(f.open(QIODevice::ReadWrite));
             f.resize(f.size() / 2);
         },
         1},
        {"cache file of garbage",
         [&] {
             QFile f(ThumbnailFile(a));
             ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
             f.write("not a picture at all");
         },
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        c.Change();
        Renders = 0;
        const std::vector<QImage> again = show();
        EXPECT_EQ(Renders, c.Renders);
        EXPECT_EQ(again[1], first[1]); // B from the cache throughout
        // Remade or not, the cache now holds A as it is.
        EXPECT_FALSE(CachedThumbnail(a).isNull());
    }
}

// Why: a theme that cannot be read (garbage, too large, gone, a renderer that fails) still
// gets its entry with the plain placeholder and never reaches the drawing.
TEST_F(ThemeChooserTest, BrokenThemesGetThePlaceholder) {
    const QString garbage = Write("garbage.ini", QByteArray("\0\x01\x02\xff", 4));
    const QString empty = Write("empty.ini", "");
    const QString large = Write("large.ini", "[Stakkato]\n" + QByteArray(MaxThemeFileSize, ';'));
    const QString gone = Root.FilePath("gone.ini");
    const QString failing = Write("failing.ini", "[Stakkato]\n");
    auto chooser = CountingChooser();
    chooser->SetRenderer([this](const QString&) {
        ++Renders;
        return QImage();
    });
    chooser->ShowThemes({garbage, empty, large, gone, failing}, gone);
    ASSERT_TRUE(WaitForThumbnails(*chooser));
    EXPECT_EQ(Renders, 1); // only the readable one was drawn
    ASSERT_EQ(chooser->Entries().size(), 5u);
    for (std::size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(chooser->Entries()[i].Name.toStdString());
        EXPECT_EQ(chooser->Entries()[i].Readable, i == 4);
        EXPECT_EQ(chooser->Thumbnails()[i], PlaceholderThumbnail());
    }
    // Nothing is cached for a theme without a thumbnail.
    EXPECT_FALSE(QFileInfo::exists(ThumbnailFile(failing)));
    // The real drawing refuses such files too.
    for (const QString& file : {garbage, empty, large, gone})
        EXPECT_TRUE(RenderThemeWindow(file).isNull()) << file.toStdString();
}

namespace {
// Many small themes, each of its own cell size and game type (as the file gives them).
QStringList ManyThemes(const TTempFolder& root, int count, const QString& prefix = "t") {
    QStringList files;
    for (int i = 0; i < count; ++i)
        files << root.Write(prefix + QString::number(i) + ".ini",
                            "[Stakkato]\nFigureSize=" + QByteArray::number(8 + i % 57) +
                                "\nGameType=" + QByteArray::number(1 + i % 3) + "\n");
    return files;
}
} // namespace

// Why: with thousands of themes the window must show at once and the event loop go on turning
// while the files are read (they were all read before the window showed, the game's window
// standing still meanwhile); every entry is filled in eventually, and a theme can be opened
// before that.
TEST_F(ThemeChooserTest, ShowsAtOnceAndFillsInWhileTheLoopTurns) {
    constexpr int Count = 5000;
    const QStringList files = ManyThemes(Root, Count);
    auto chooser = CountingChooser();
    chooser->SetRenderer([this](const QString&) {
        ++Renders;
        return QImage(); // the placeholder: no picture to store for each
    });
    QString opened;
    chooser->OnOpen = [&](const QString& file) { opened = file; };
    int readAtFirstTurn = -1;
    QTimer::singleShot(0, [&] {
        readAtFirstTurn = int(std::count_if(chooser->Entries().begin(), chooser->Entries().end(),
                                            [](const TThemeEntry& e) { return e.Readable; }));
    });
    chooser->ShowThemes(files, files[2]);
    chooser->show();
    // Listed by name at once, the theme in use selected.
    ASSERT_EQ(chooser->List()->count(), Count);
    EXPECT_EQ(chooser->List()->item(Count - 1)->text(), QStringLiteral("t%1").arg(Count - 1));
    EXPECT_EQ(chooser->List()->currentRow(), 2);
    ASSERT_TRUE(QTest::qWaitFor([&] { return readAtFirstTurn >= 0; }));
    EXPECT_LT(readAtFirstTurn, Count);

    QSignalSpy filled(chooser.get(), &TThemeChooser::Filled);
    ASSERT_TRUE(filled.wait(60000));
    ASSERT_TRUE(chooser->EntriesDone());
    EXPECT_TRUE(chooser->ThumbnailsDone());
    EXPECT_EQ(Renders, Count);
    for (int i = 0; i < Count; ++i) {
        const TThemeEntry& e = chooser->Entries()[std::size_t(i)];
        ASSERT_TRUE(e.Readable) << i;
        ASSERT_EQ(e.CellSize, 8 + i % 57) << i;
        ASSERT_EQ(e.GameType, i % 3) << i;
        ASSERT_EQ(chooser->List()->item(i)->text(),
                  QStringLiteral("t%1\n").arg(i) + ChooserTexts::Details(e.CellSize, e.GameType));
    }
    EXPECT_EQ(chooser->List()->currentRow(), 2);
    QTest::qWait(0);
    EXPECT_EQ(filled.count(), 1); // once, whatever wakes the window late

    // Opening does not wait for the entries.
    chooser->ShowThemes(files, QString());
    chooser->List()->setCurrentRow(Count - 1);
    chooser->OpenSelected();
    EXPECT_EQ(opened, files.last());
}

// Why: the theme in use may be named through a link; the reading finds it behind the link and
// selects it, unless the player has chosen another theme meanwhile.
TEST_F(ThemeChooserTest, SelectsTheThemeInUseBehindALink) {
    const QStringList files = ManyThemes(Root, 40);
    const QString link = Root.FilePath("link.ini");
    ASSERT_TRUE(QFile::link(files[30], link));
    for (bool playerChose : {false, true}) {
        SCOPED_TRACE(playerChose);
        auto chooser = CountingChooser();
        chooser->ShowThemes(files, link);
        EXPECT_EQ(chooser->List()->currentRow(), 0); // not known yet
        if (playerChose)
            chooser->List()->setCurrentRow(5);
        ASSERT_TRUE(WaitForEntries(*chooser));
        EXPECT_EQ(chooser->List()->currentRow(), playerChose ? 5 : 30);
    }
}

// Why: the window may be closed, or given other themes, while its files are still read: the
// reading stops without touching the closed window (the sanitizer build checks for leaks and
// use after free), and a second list is never mixed with the first.
TEST_F(ThemeChooserTest, ClosingOrRelistingWhileReadingIsSafe) {
    const QStringList files = ManyThemes(Root, 3000);
    const QStringList few = ManyThemes(Root, 3, "few");
    QPointer<TThemeChooser> chooser = CountingChooser().release();
    chooser->setAttribute(Qt::WA_DeleteOnClose);
    chooser->ShowThemes(files, QString());
    chooser->show();
    QTest::qWait(0);
    // Relisted while reading: only the second list's entries come.
    chooser->ShowThemes(few, QString());
    Renders = 0;
    ASSERT_TRUE(WaitForThumbnails(*chooser));
    ASSERT_EQ(chooser->Entries().size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(chooser->Entries()[std::size_t(i)].File, few[i]);
        EXPECT_EQ(chooser->Entries()[std::size_t(i)].CellSize, 8 + i % 57);
    }
    EXPECT_EQ(Renders, 3); // none of the first list drawn after it was replaced

    chooser->ShowThemes(files, QString());
    QTest::qWait(0);
    const bool stillReading = !chooser->EntriesDone();
    chooser->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(chooser.isNull());
    EXPECT_TRUE(stillReading);
    // Whatever the reading had under way is gone with the window.
    QTest::qWait(0);
}

namespace {
class ChooserWindow : public MainWindowFixture {
protected:
    TDesktopLog Log;
    void Prepare(TMainForm& form) override {
        form.Pieces().Desktop = std::make_unique<TRecordingDesktop>(Log);
        form.Pieces().Applier.Notify = [](const QString&) {};
    }
    QString ThemeFolder() const { return Settings.UserDataPath() + "/Stakkato/Themes/"; }
    QString UserTheme(const QString& name, const QByteArray& text) const {
        QDir().mkpath(ThemeFolder());
        QFile f(ThemeFolder() + name);
        if (f.open(QIODevice::WriteOnly))
            f.write(text);
        return ThemeFolder() + name;
    }
};
} // namespace

// Why: Ctrl+Shift+O and the menu item open the window over the theme in use; Enter, a
// double-click and "Open" start the chosen theme exactly as its Theme menu item does.
TEST_F(ChooserWindow, OpensWithCtrlShiftOAndStartsThemesAsTheMenuDoes) {
    const QString mine = UserTheme("Mine.ini", FlatTheme("$00C000"));
    const QString other = UserTheme("Other.ini", FlatTheme("$0000D0"));
    Start({mine});
    Form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
    ASSERT_EQ(Form->Pieces().Chooser.data(), nullptr);
    QTest::keyClick(Form.get(), Qt::Key_O, Qt::ControlModifier | Qt::ShiftModifier);
    TThemeChooser* chooser = Form->Pieces().Chooser.data();
    ASSERT_NE(chooser, nullptr);
    EXPECT_TRUE(chooser->isVisible());
    EXPECT_EQ(chooser->Entries().size(), Form->Pieces().Menus.ThemeFiles().size());
    ASSERT_GE(chooser->Entries().size(), 2u);
    const QString selected = chooser->Entries()[std::size_t(chooser->List()->currentRow())].File;
    EXPECT_EQ(QFileInfo(selected).canonicalFilePath(), QFileInfo(mine).canonicalFilePath());
    QTest::keyClick(chooser->List(), Qt::Key_Escape);
    EXPECT_FALSE(chooser->isVisible());
    EXPECT_TRUE(Log.Calls.isEmpty());

    // What the menu's item for the other theme starts.
    QAction* otherItem = nullptr;
    for (QAction* a : Find<QMenu>("ThemeMI")->actions())
        if (a->statusTip() == QFileInfo(other).absolutePath() + "/Other")
            otherItem = a;
    ASSERT_NE(otherItem, nullptr);
    otherItem->trigger();
    ASSERT_EQ(Log.Calls.size(), 1);
    const QString menuStart = Log.Calls.takeFirst();
    EXPECT_TRUE(menuStart.startsWith("start " + QCoreApplication::applicationFilePath()));

    const int otherRow = int(
        Form->Pieces().Menus.ThemeFiles().indexOf(QFileInfo(other).absolutePath() + "/Other.ini"));
    ASSERT_GE(otherRow, 0);
    const std::function<void(TThemeChooser&)> ways[] = {
        [](TThemeChooser& c) { QTest::keyClick(c.List(), Qt::Key_Return); },
        [](TThemeChooser& c) { c.OpenButton()->click(); },
        [](TThemeChooser& c) {
            QListWidget* list = c.List();
            list->doItemsLayout();
            list->scrollToItem(list->currentItem());
            const QRect r = list->visualItemRect(list->currentItem());
            ASSERT_TRUE(list->viewport()->rect().contains(r.center()));
            // A press first, as a real double-click has one.
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, r.center());
            QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, r.center());
        },
    };
    for (std::size_t i = 0; i < std::size(ways); ++i) {
        SCOPED_TRACE(i);
        // The failed start brought the window back; the chooser closed: open it again.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_EQ(Form->Pieces().Chooser.data(), nullptr);
        Find<QAction>("ChooserMI")->trigger();
        ASSERT_NE(Form->Pieces().Chooser.data(), nullptr);
        Form->Pieces().Chooser.data()->List()->setCurrentRow(otherRow);
        // Keys go to the focused window: the chooser's own, not the game's Enter.
        QWindow* chooserWindow = Form->Pieces().Chooser.data()->windowHandle();
        chooserWindow->requestActivate();
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == chooserWindow; }));
        ways[i](*Form->Pieces().Chooser.data());
        EXPECT_EQ(Log.Calls, QStringList{menuStart});
        Log.Calls.clear();
    }
}
