// The generator keeps the player's files in the player's own folders: its save dialogs start
// in ~/.local/share/Stakkato/Backgrounds (pictures) and .../Generator (settings files), and
// "Use as background" saves the picture there under a name no other file has, then hands it
// on to the main window.
#include "bggenerator/GeneratorWindowFixture.h"
#include "platform/PlayerFolders.h"
#include "support/TempFiles.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QTimer>
#include <QToolButton>

namespace {

class GeneratorFolders : public GeneratorWindowFixture {
protected:
    TRedirectedSettings Settings; // the data folder in a temporary folder

    // Runs `open`, which shows a file dialog (Qt's own, so a timer can reach it), and returns
    // the folder the dialog showed when it came up; the dialog is cancelled.
    QString FolderOfDialog(const std::function<void()>& open) {
        QString folder;
        QTimer timer;
        QObject::connect(&timer, &QTimer::timeout, [&folder] {
            if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
                folder = dialog->directory().absolutePath();
                dialog->reject();
            }
        });
        timer.start(20);
        const bool nativeBefore = !QCoreApplication::testAttribute(Qt::AA_DontUseNativeDialogs);
        QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs, true);
        open();
        QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs, !nativeBefore);
        return folder;
    }
    QString Folder(const char* name) const {
        return Settings.UserDataPath() + QStringLiteral("/Stakkato/") + QLatin1String(name);
    }
    static QImage Saved(const QString& name) {
        QImage image(name);
        return image.convertToFormat(QImage::Format_RGB32);
    }
};

} // namespace

// Why: the dialogs started in the process's working folder, wherever the program happened to
// be started, so the player's pictures and settings ended up scattered.
TEST_F(GeneratorFolders, SaveDialogsStartInThePlayersFolders) {
    // The working folder is somewhere else entirely.
    ASSERT_NE(QDir::currentPath(), Folder("Backgrounds"));
    struct Case {
        const char* what;
        std::function<void()> open;
        const char* folder;
    };
    const Case cases[] = {
        {"picture save",
         [this] {
             form->ChooseSavePicture = RealChooseSavePicture;
             form->Save1TB->click();
         },
         "Backgrounds"},
        {"settings save",
         [this] {
             form->ChooseSaveIni = RealChooseSaveIni;
             form->Save2TB->click();
         },
         "Generator"},
        {"settings open",
         [this] {
             form->ChooseOpenIni = RealChooseOpenIni;
             form->Open2TB->click();
         },
         "Generator"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FolderOfDialog(c.open).toStdString(), Folder(c.folder).toStdString()) << c.what;
        EXPECT_TRUE(QFileInfo(Folder(c.folder)).isDir()) << c.what; // made for the dialog
    }
    EXPECT_TRUE(errors.isEmpty());
}

// Why: using a picture as a background took a save, an F2 save of a theme and an edit of its
// file by hand. The command saves the picture as PNG in the backgrounds folder, never over
// a file that is there, and hands its name on, from the tool bar and from the menu alike.
TEST_F(GeneratorFolders, UseAsBackgroundSavesANewPictureAndHandsItOn) {
    ASSERT_TRUE(form->UseBgTB->isEnabled());
    ASSERT_TRUE(form->UseBgMI->isEnabled());
    EXPECT_EQ(form->UseBgMI->text(), QStringLiteral("Use as background"));
    EXPECT_EQ(form->UseBgMI->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_B));
    // A picture of the player's that is already there keeps its name and its bytes.
    ASSERT_TRUE(QDir().mkpath(Folder("Backgrounds")));
    const QString own = Folder("Backgrounds") + QStringLiteral("/Background.png");
    {
        QFile file(own);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("the player's own");
    }

    form->UseBgTB->click();
    const QString second = Folder("Backgrounds") + QStringLiteral("/Background 2.png");
    ASSERT_EQ(usedAsBackground, QStringList{second});
    const QImage saved = Saved(second);
    ASSERT_FALSE(saved.isNull());
    EXPECT_EQ(saved.size(), QSize(BitmapBG->Width(), BitmapBG->Height()));
    for (const QPoint p : {QPoint(0, 0), QPoint(BitmapBG->Width() - 1, BitmapBG->Height() - 1),
                           QPoint(BitmapBG->Width() / 2, BitmapBG->Height() / 3)}) {
        const TColor c = Pixel(p.x(), p.y());
        EXPECT_EQ(saved.pixel(p), qRgb(GetRValue(c), GetGValue(c), GetBValue(c)));
    }

    form->UseBgMI->trigger();
    EXPECT_EQ(usedAsBackground,
              QStringList({second, Folder("Backgrounds") + QStringLiteral("/Background 3.png")}));
    QFile kept(own);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("the player's own"));
    EXPECT_TRUE(errors.isEmpty());
}

// A data folder that cannot hold the picture: the player is told, nothing is handed on.
TEST_F(GeneratorFolders, UseAsBackgroundWithoutAFolderTellsAndHandsNothingOn) {
    // A file where the Stakkato folder would be: no folder can be made below it.
    ASSERT_TRUE(QDir().mkpath(Settings.UserDataPath()));
    QFile blocker(Settings.UserDataPath() + QStringLiteral("/Stakkato"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    form->UseBgTB->click();
    EXPECT_TRUE(usedAsBackground.isEmpty());
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].contains(QStringLiteral("Backgrounds"))) << errors[0].toStdString();
}
