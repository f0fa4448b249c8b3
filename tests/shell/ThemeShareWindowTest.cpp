// The window's side of theme packages: "Share theme..." writes the theme in use with its
// pictures, and a package dropped, opened or installed from the Themes window is installed among
// the player's themes, listed, and started when the player says so.
#include "shell/settings/UserThemes.h"
#include "shell/themes/ThemeChooser.h"
#include "shell/themes/ThemePackage.h"
#include "support/RecordingDesktop.h"
#include "support/WindowFixture.h"

#include <QAction>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QImage>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

class ShareWindow : public MainWindowFixture {
protected:
    TDesktopLog Log;
    QStringList Notices;

    void Prepare(TMainForm& form) override {
        form.Pieces().Desktop = std::make_unique<TRecordingDesktop>(Log);
        form.Pieces().Applier.Notify = [this](const QString& text) { Notices << text; };
    }

    // A theme with a cell picture of its own beside it.
    QString PictureTheme() {
        QImage cell(32, 32, QImage::Format_RGB32);
        cell.fill(Qt::magenta);
        EXPECT_TRUE(cell.save(Files.FilePath("Red.png")));
        return Write("Mine.ini", "[Stakkato]\nFigureSize=32\n[Pictures]\nFigure1=Red.png\n");
    }

    void DropFile(const QString& file) {
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(file)});
        QDragEnterEvent enter(QPoint(1, 1), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(Form.get(), &enter);
        ASSERT_TRUE(enter.isAccepted());
        QDropEvent drop(QPointF(1, 1), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(Form.get(), &drop);
    }

    QStringList ThemeItems() {
        QMenu* menu = Find<QMenu>("ThemeMI");
        emit menu->aboutToShow();
        QStringList items;
        for (const QAction* item : menu->actions())
            items << item->text();
        return items;
    }

    QString Share() {
        Log.SaveAnswer = Files.FilePath("Mine.stakkato-theme");
        Find<QAction>("ShareMI")->trigger();
        return Log.SaveAnswer;
    }
};

bool Contains(const QStringList& list, const QString& text) {
    return list.contains(text);
}

} // namespace

// Why: what the player shares is what the window shows, with its own pictures; the package
// passes the reader's checks.
TEST_F(ShareWindow, ShareWritesTheThemeInUseWithItsPictures) {
    Start({PictureTheme()});
    const QString package = Share();
    QByteArray bytes;
    ASSERT_TRUE(ReadPackageFile(package, bytes));
    const TPackageCheck check = CheckThemePackage(bytes);
    EXPECT_TRUE(check.Passed()) << PackageFaultText(check.Fault).toStdString();
    EXPECT_TRUE(bytes.contains("Pictures/Red.png"));
    EXPECT_TRUE(bytes.contains(QByteArray(PackageThumbnailEntry)));
    EXPECT_TRUE(Notices.isEmpty());
}

// Why: a dropped package lands among the player's themes and in the Theme menu, and starts only
// when the player agrees; dropping it again asks before replacing it, and "no" keeps it.
TEST_F(ShareWindow, ADroppedPackageIsInstalledListedAndStartedWhenThePlayerAgrees) {
    Start({PictureTheme()});
    const QString package = Share();
    EXPECT_FALSE(Contains(ThemeItems(), "Mine")); // the theme file lies elsewhere

    Log.YesNoAnswer = false; // do not start it now
    DropFile(package);
    const QString installed = UserThemeFolder(false) + "Mine/theme.ini";
    EXPECT_TRUE(QFileInfo(installed).isFile());
    EXPECT_TRUE(QFileInfo(UserThemeFolder(false) + "Mine/Pictures/Red.png").isFile());
    ASSERT_EQ(Log.YesNoQuestions.size(), 1);
    EXPECT_TRUE(Log.YesNoQuestions[0].contains("\"Mine\""));
    EXPECT_TRUE(Contains(ThemeItems(), "Mine"));
    for (const QString& call : Log.Calls)
        EXPECT_FALSE(call.startsWith("start")) << call.toStdString();

    // Again: the question about replacing comes first, and "no" ends it.
    DropFile(package);
    ASSERT_EQ(Log.YesNoQuestions.size(), 2);
    EXPECT_NE(Log.YesNoQuestions[1], Log.YesNoQuestions[0]);

    Log.YesNoAnswer = true;
    Log.StartSucceeds = true;
    Log.OpenAnswer = package; // through the Open dialog this time
    Find<QAction>("OpenMI")->trigger();
    ASSERT_EQ(Log.YesNoQuestions.size(), 4); // replace it, then start it
    EXPECT_TRUE(std::any_of(Log.Calls.begin(), Log.Calls.end(), [&](const QString& call) {
        return call.startsWith("start") && call.contains(installed);
    }));
}

// Why: a refused package is told with its entry and reason, and the player's themes stay as
// they were.
TEST_F(ShareWindow, ARefusedPackageIsToldAndWritesNothing) {
    Start({PictureTheme()});
    const QString bad = Write("Bad.stakkato-theme", "no zip at all");
    DropFile(bad);
    ASSERT_EQ(Notices.size(), 1);
    EXPECT_TRUE(Notices[0].contains(PackageFaultText(TPackageFault::NotAPackage)));
    EXPECT_TRUE(Log.YesNoQuestions.isEmpty());
    EXPECT_TRUE(QDir(UserThemeFolder(true))
                    .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)
                    .isEmpty());
}

// Why: the Themes window shares the theme in use, and its "Install..." installs a package that
// the window lists at once.
TEST_F(ShareWindow, TheThemesWindowSharesInstallsAndListsAPackage) {
    Start({PictureTheme()});
    Form->ChooserMIClick();
    TThemeChooser* chooser = Form->Pieces().Chooser;
    ASSERT_NE(chooser, nullptr);
    const QString package = Files.FilePath("Mine.stakkato-theme");
    Log.SaveAnswer = package;
    chooser->ShareButton()->click();
    ASSERT_TRUE(QFileInfo(package).isFile());
    const auto listed = [&] {
        return std::any_of(chooser->Entries().begin(), chooser->Entries().end(),
                           [](const TThemeEntry& e) { return e.Name == "Mine"; });
    };
    EXPECT_FALSE(listed());
    Log.OpenAnswer = package;
    chooser->InstallButton()->click();
    EXPECT_TRUE(QFileInfo(UserThemeFolder(false) + "Mine/theme.ini").isFile());
    EXPECT_TRUE(listed());
}
