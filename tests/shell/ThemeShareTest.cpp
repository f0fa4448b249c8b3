// A shared theme travels whole: every shipped theme, exported with its pictures and installed on
// a clean home, draws the same window as the original, from its own folder alone.
#include "shell/settings/UserThemes.h"
#include "shell/themes/ThemeExport.h"
#include "shell/themes/ThemeInstall.h"
#include "shell/themes/ThemePackage.h"
#include "shell/themes/ThemePreview.h"
#include "shipped/ShippedData.h"
#include "support/FileSizeLimit.h"
#include "support/TempFiles.h"
#include "support/ZipMaker.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QImage>
#include <QRandomGenerator>
#include <gtest/gtest.h>

namespace {

// The tests run where the program's data folder is not beside them: themes that name their
// pictures relative to it find them from the working folder, as the installed program does
// from its own.
class TWorkIn {
public:
    explicit TWorkIn(const QString& folder) : Old(QDir::currentPath()) { QDir::setCurrent(folder); }
    ~TWorkIn() { QDir::setCurrent(Old); }

private:
    QString Old;
};

int DifferingPixels(const QImage& a, const QImage& b) {
    if (a.size() != b.size())
        return a.width() * a.height() + 1;
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            n += a.pixel(x, y) != b.pixel(x, y);
    return n;
}

QStringList FilesBelow(const QString& folder) {
    QStringList files;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(folder).relativeFilePath(it.next());
    files.sort();
    return files;
}

} // namespace

// Why: a theme given to a friend must look as it does here, with nothing of this machine. Each
// shipped theme (new ones included, as they are found in the data folders) is exported, the
// package passes the reader's checks, is installed into a clean home and renders offscreen with
// the same pixels; every file the installed theme uses lies in its own folder.
TEST(ThemeShare, EveryShippedThemeExportedAndInstalledDrawsTheSameWindow) {
    const TWorkIn work(ShippedData());
    const QStringList themes = ShippedThemeFiles();
    ASSERT_GE(themes.size(), 10);
    int withPictures = 0;
    for (const QString& theme : themes) {
        SCOPED_TRACE(theme.toStdString());
        const TRedirectedSettings home;
        TTempFolder out;
        const QString package =
            out.FilePath(QFileInfo(theme).completeBaseName() + ".stakkato-theme");
        TPackageManifest manifest;
        manifest.Name = QFileInfo(theme).completeBaseName();
        ASSERT_TRUE(WriteThemePackage(ThemeFileSource(theme), manifest, package));

        const TInstallResult installed = InstallThemePackage(package, UserThemeFolder(true),
                                                             [](const QString&) { return false; });
        ASSERT_EQ(installed.Outcome, TInstallOutcome::Installed)
            << PackageFaultText(installed.Check.Fault).toStdString()
            << installed.Check.Entry.toStdString();
        EXPECT_EQ(installed.Name, manifest.Name);

        const QImage original = RenderThemeWindow(theme);
        const QImage copy = RenderThemeWindow(installed.ThemeFile);
        ASSERT_FALSE(original.isNull());
        EXPECT_EQ(DifferingPixels(original, copy), 0);

        // The installed theme finds everything it uses in its own folder.
        const QString folder = QFileInfo(installed.ThemeFile).canonicalPath() + u'/';
        TTempFolder again;
        const TPackedTheme uses =
            PackTheme(ThemeFileSource(installed.ThemeFile), again.Path() + u'/');
        for (const TPackedFile& file : uses.Files)
            EXPECT_TRUE(file.Source.startsWith(folder)) << file.Source.toStdString();
        withPictures += !uses.Files.empty();
        EXPECT_TRUE(FilesBelow(folder).contains("thumbnail.png"));
        EXPECT_TRUE(FilesBelow(folder).contains("manifest.ini"));
    }
    EXPECT_GT(withPictures, 3); // the picture themes were among them
}

// Why: names of this machine must not travel. A theme with pictures in folders of its own and
// elsewhere, a background folder and a sound of its own is packed with each file once, under
// the package's folders, and its theme.ini names them there.
TEST(ThemeShare, EachFileIsPackedOnceUnderThePackagesFolders) {
    TTempFolder home;
    QDir(home.Path()).mkpath("theme/Cells");
    QDir(home.Path()).mkpath("theme/Backs");
    QDir(home.Path()).mkpath("elsewhere");
    QImage cell(32, 32, QImage::Format_RGB32);
    cell.fill(Qt::red);
    ASSERT_TRUE(cell.save(home.FilePath("theme/Cells/red.png")));
    ASSERT_TRUE(cell.save(home.FilePath("elsewhere/red.png"))); // the same name, another file
    QImage back(64, 64, QImage::Format_RGB32);
    back.fill(Qt::blue);
    ASSERT_TRUE(back.save(home.FilePath("theme/Backs/one.jpg")));
    ASSERT_TRUE(back.save(home.FilePath("theme/Backs/two.png")));
    home.Write("theme/drop.wav", QByteArray("RIFF\x24\0\0\0WAVEfmt ", 16) + QByteArray(24, '\0'));
    // Wider than any reader takes: the theme never showed it, and it would make the package
    // refused.
    ASSERT_TRUE(QImage(MaxPackagePictureWidth + 1, 2, QImage::Format_RGB32)
                    .save(home.FilePath("theme/Cells/wide.png")));

    TThemeSource source;
    source.Folders = {home.FilePath("theme/Cells/"), home.FilePath("theme/"), QString()};
    source.Theme.FigureFiles[0] = "red.png";
    source.Theme.FigureFiles[1] = "red.png";
    source.Theme.FigureFiles[2] = home.FilePath("elsewhere/red.png");
    source.Theme.FigureFiles[3] = "missing.png";
    source.Theme.FigureFiles[4] = "wide.png";
    source.Theme.Background.BackgroundPath = "Backs";
    source.Theme.Sounds[0] = "drop.wav";
    const TPackedTheme packed = PackTheme(source, "/package/");

    QStringList entries;
    for (const TPackedFile& file : packed.Files)
        entries << file.Entry;
    entries.sort();
    EXPECT_EQ(entries, QStringList({"Backgrounds/one.jpg", "Backgrounds/two.png",
                                    "Pictures/red 2.png", "Pictures/red.png", "Sounds/drop.wav"}));
    EXPECT_EQ(packed.Theme.FigureFiles[0], "red.png");
    EXPECT_EQ(packed.Theme.FigureFiles[1], "red.png");
    EXPECT_EQ(packed.Theme.FigureFiles[2], "red 2.png");
    EXPECT_EQ(packed.Theme.FigureFiles[3], "missing.png"); // nothing to take along
    EXPECT_EQ(packed.Theme.FigureFiles[4], "wide.png");    // left out
    EXPECT_EQ(packed.Theme.PicturesPath, "/package/Pictures/");
    EXPECT_EQ(packed.Theme.Background.BackgroundPath, "Backgrounds");
    EXPECT_EQ(packed.Theme.Sounds[0], "Sounds/drop.wav");
}

// Why: a theme of the same name is the player's; installing over it asks, and a "no" keeps it
// untouched, while a refused package leaves the themes folder as it was.
TEST(ThemeShare, InstallingOverAThemeAsksAndARefusedPackageWritesNothing) {
    const TRedirectedSettings home;
    const QString themes = UserThemeFolder(true);
    TTempFolder out;
    auto make = [&](const QByteArray& ini) {
        return out.Write("Mine.stakkato-theme",
                         MakeZip({{"theme.ini", "[Stakkato]\n" + ini},
                                  {"manifest.ini", "[Package]\nName=Mine\n"}}));
    };
    int asked = 0;
    ASSERT_EQ(InstallThemePackage(make("Color=1\n"), themes, {}).Outcome,
              TInstallOutcome::Installed);
    const QString file = QDir(themes).filePath("Mine/theme.ini");
    const QByteArray first = [&] {
        QFile f(file);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    EXPECT_EQ(InstallThemePackage(make("Color=2\n"), themes,
                                  [&](const QString& name) {
                                      ++asked;
                                      EXPECT_EQ(name, "Mine");
                                      return false;
                                  })
                  .Outcome,
              TInstallOutcome::Kept);
    EXPECT_EQ(asked, 1);
    QFile kept(file);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), first);
    kept.close();

    EXPECT_EQ(
        InstallThemePackage(make("Color=3\n"), themes, [](const QString&) { return true; }).Outcome,
        TInstallOutcome::Installed);
    QFile replaced(file);
    ASSERT_TRUE(replaced.open(QIODevice::ReadOnly));
    EXPECT_TRUE(replaced.readAll().contains("Color=3"));

    const QStringList before = FilesBelow(themes);
    const QString bad = out.Write(
        "Bad.stakkato-theme", MakeZip({{"theme.ini", "[Stakkato]\n"}, {"../../evil.ini", "x"}}));
    const TInstallResult refused = InstallThemePackage(bad, themes, {});
    EXPECT_EQ(refused.Outcome, TInstallOutcome::Refused);
    EXPECT_EQ(refused.Check.Fault, TPackageFault::ParentFolder);
    EXPECT_EQ(FilesBelow(themes), before);
    EXPECT_EQ(QDir(themes).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"Mine"}); // no temporary folder left behind
}

// Why: the folder a package installs into comes from outside and must stay one plain folder.
TEST(ThemeShare, TheInstallNameIsOnePlainFolder) {
    const struct {
        const char* Manifest;
        const char* Expected;
    } table[] = {{"Ocean", "Ocean"},    {"../../etc", "etc"}, {"a/b\\c", "abc"},
                 {".hidden", "hidden"}, {"  ", "from-file"},  {"\x01\x02", "from-file"},
                 {"", "from-file"}};
    for (const auto& row : table)
        EXPECT_EQ(InstallName(QString::fromUtf8(row.Manifest), "/x/from-file.stakkato-theme"),
                  QString::fromUtf8(row.Expected))
            << row.Manifest;
    EXPECT_EQ(InstallName(QString(200, u'x'), "p").size(), 64);
}

// Why: a disk that fills while a package is unpacked must not leave half a theme behind, nor
// take the place of the theme of that name.
TEST(ThemeShare, AnInstallThatCannotBeWrittenLeavesTheThemesAsTheyWere) {
    const TRedirectedSettings home;
    const QString themes = UserThemeFolder(true);
    TTempFolder out;
    QByteArray sound("RIFF0000WAVE");
    QRandomGenerator random(5);
    while (sound.size() < 300000)
        sound.append(char('a' + random.bounded(26))); // does not pack: no ratio to refuse
    const QString package = out.Write(
        "Big.stakkato-theme", MakeZip({{"theme.ini", "[Stakkato]\n"}, {"Sounds/a.wav", sound}}));
    TInstallResult result;
    {
        const TFileSizeLimit limit(100000); // the sound does not fit
        result = InstallThemePackage(package, themes, {});
    }
    EXPECT_EQ(result.Outcome, TInstallOutcome::Failed);
    EXPECT_TRUE(
        QDir(themes).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
}
