// A theme saved into the player's folder moves with its folder: files beside it are named
// relative to it, and files from elsewhere are copied beside it when the player agrees.
#include "shell/themes/SavedThemeFiles.h"
#include "shell/settings/UserThemes.h"
#include "shell/themes/ThemePreview.h"
#include "support/RecordingDesktop.h"
#include "support/WindowFixture.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QImage>
#include <gtest/gtest.h>

namespace {

void Picture(const QString& file, QColor colour, int size = 32) {
    QDir().mkpath(QFileInfo(file).path());
    QImage image(size, size, QImage::Format_RGB32);
    image.fill(colour);
    ASSERT_TRUE(image.save(file));
}

QByteArray Contents(const QString& file) {
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// Why: only names relative to the theme's folder survive a move; a file of that name already
// beside the theme is never written over by a copy.
TEST(SavedThemeFiles, NamesFollowTheFolderAndCopiesTakeFreeNames) {
    TTempFolder home;
    const QString folder = home.FilePath("saved");
    Picture(folder + "/Pictures/a.png", Qt::red);
    Picture(folder + "/b.png", Qt::green);
    Picture(folder + "/Pictures/c.png", Qt::black); // another file of the name that comes
    Picture(home.FilePath("away/c.png"), Qt::blue);
    Picture(home.FilePath("away/Backs/one.png"), Qt::yellow, 64);
    home.Write("away/drop.wav", QByteArray("RIFF\x24\0\0\0WAVEfmt ", 16) + QByteArray(24, '\0'));

    TThemeSource source;
    // The theme in use lies in "away"; two of its files lie in the folder it is saved into.
    source.Folders = {QString(), home.FilePath("away/"), QString()};
    source.Theme.FigureFiles[0] = folder + "/Pictures/a.png";
    source.Theme.FigureFiles[1] = folder + "/b.png";
    source.Theme.FigureFiles[2] = "c.png"; // away/c.png
    source.Theme.Background.BackgroundPath = "Backs";
    source.Theme.Sounds[0] = "drop.wav";

    const TSavedThemeFiles kept = PlanSavedThemeFiles(source, folder, false);
    EXPECT_EQ(kept.Elsewhere, 3); // c.png, the background folder's picture, the sound
    EXPECT_TRUE(kept.Copies.empty());
    EXPECT_EQ(kept.Theme.FigureFiles[0], "a.png");
    EXPECT_EQ(kept.Theme.FigureFiles[1], "b.png");
    EXPECT_EQ(kept.Theme.FigureFiles[2],
              QFileInfo(home.FilePath("away/c.png")).canonicalFilePath());
    EXPECT_EQ(kept.Theme.Sounds[0], "drop.wav"); // a sound cannot be named by a full path

    const TSavedThemeFiles copied = PlanSavedThemeFiles(source, folder, true);
    EXPECT_EQ(copied.Theme.FigureFiles[2], "c 2.png");
    EXPECT_EQ(copied.Theme.Background.BackgroundPath, "Pictures/Backgrounds");
    EXPECT_EQ(copied.Theme.Sounds[0], "Sounds/drop.wav");
    ASSERT_TRUE(CopySavedThemeFiles(copied, folder));
    EXPECT_TRUE(QFileInfo(folder + "/Pictures/c 2.png").isFile());
    EXPECT_TRUE(QFileInfo(folder + "/Pictures/Backgrounds/one.png").isFile());
    EXPECT_TRUE(QFileInfo(folder + "/Sounds/drop.wav").isFile());
    QImage black(folder + "/Pictures/c.png");
    EXPECT_EQ(black.pixel(0, 0), QColor(Qt::black).rgb()); // not written over
}

namespace {

class SaveTravel : public MainWindowFixture {
protected:
    TDesktopLog Log;
    void Prepare(TMainForm& form) override {
        form.Pieces().Desktop = std::make_unique<TRecordingDesktop>(Log);
    }
};

} // namespace

// Why: a theme saved with F2 into the player's folder, with its pictures copied beside it when
// the player agrees, draws the same window after its folder moved and the originals are gone.
TEST_F(SaveTravel, ASavedThemeMovesWithItsFolder) {
    Picture(Files.FilePath("Red.png"), Qt::red);
    Picture(Files.FilePath("Back.png"), Qt::darkBlue, 64);
    const QString theme =
        Write("Mine.ini", "[Stakkato]\nFigureSize=32\n[Pictures]\n"
                          "Figure1=Red.png\nFigure2=Red.png\nBackground=Back.png\n");
    const QImage original = RenderThemeWindow(theme);
    Start({theme});

    const QString folder = UserThemeFolder(true) + "Travel";
    ASSERT_TRUE(QDir().mkpath(folder));
    Log.SaveAnswer = folder + "/Saved.ini";
    Log.YesNoAnswer = true;
    Find<QAction>("SaveMI")->trigger();
    ASSERT_EQ(Log.YesNoQuestions.size(), 1);
    EXPECT_TRUE(Log.YesNoQuestions[0].contains("2")) << Log.YesNoQuestions[0].toStdString();
    const QByteArray saved = Contents(Log.SaveAnswer);
    EXPECT_TRUE(saved.contains("PicturesPath=Pictures/"));
    EXPECT_TRUE(saved.contains("Figure1=Red.png"));
    EXPECT_TRUE(saved.contains("Background=Back.png"));
    Form.reset();

    ASSERT_TRUE(QFile::remove(Files.FilePath("Red.png")));
    ASSERT_TRUE(QFile::remove(Files.FilePath("Back.png")));
    const QString moved = Settings.HomePath() + "/moved";
    ASSERT_TRUE(QDir().rename(folder, moved));
    const QImage copy = RenderThemeWindow(moved + "/Saved.ini");
    ASSERT_EQ(copy.size(), original.size());
    EXPECT_EQ(copy, original);
}

// Why: "no" copies nothing and still names the files so that the theme finds them from
// anywhere on this machine; a save outside the player's folder asks nothing.
TEST_F(SaveTravel, NoCopyNamesTheFilesByTheirPathsAndOtherFoldersAskNothing) {
    Picture(Files.FilePath("Red.png"), Qt::red);
    const QString theme =
        Write("Mine.ini", "[Stakkato]\nFigureSize=32\n[Pictures]\nFigure1=Red.png\n");
    Start({theme});
    const QString folder = UserThemeFolder(true);
    Log.SaveAnswer = folder + "Kept.ini";
    Log.YesNoAnswer = false;
    Find<QAction>("SaveMI")->trigger();
    ASSERT_EQ(Log.YesNoQuestions.size(), 1);
    EXPECT_FALSE(QFileInfo(folder + "Pictures").exists());
    EXPECT_TRUE(Contents(Log.SaveAnswer)
                    .contains("Figure1=" +
                              QFileInfo(Files.FilePath("Red.png")).canonicalFilePath().toUtf8()));

    Log.SaveAnswer = Files.FilePath("Elsewhere.ini");
    Find<QAction>("SaveMI")->trigger();
    EXPECT_EQ(Log.YesNoQuestions.size(), 1);
    EXPECT_TRUE(Contents(Log.SaveAnswer).contains("Figure1=Red.png"));
}
