// The Open and Save items of the Theme and Language submenus alone, on the theme's pieces of a
// bare window: where the save dialog starts, and the real file dialog shown over the scaling
// window.
#include "shell/themes/FileItems.h"
#include "platform/SystemColors.h"
#include "shell/screen/ScaledWindow.h"
#include "support/BareSkin.h"
#include "support/RecordingDesktop.h"
#include "support/ShownLists.h"
#include "support/TempFiles.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QTimer>

namespace {

class FileItemsTest : public ::testing::Test {
protected:
    TRedirectedSettings Settings;
    TTempFolder Files;
    TBareSkin Skin{TSkinSeen::OnScreen};
    std::unique_ptr<TDesktopHost> Desktop = std::make_unique<TDesktopHost>();
    QString ExePath = Files.Path() + QLatin1Char('/');
    TFileItems Items{Skin.W, Skin.Window, Desktop, ExePath};
};

} // namespace

// Why: the installed data folder is read-only for players; saving starts in their own theme
// folder (made when missing), the one the Theme menu lists.
TEST_F(FileItemsTest, SavingStartsInThePlayersOwnThemeFolder) {
    TDesktopLog log;
    Desktop = std::make_unique<TRecordingDesktop>(log);
    const QString own = Settings.UserDataPath() + QStringLiteral("/Stakkato/Themes/");
    ASSERT_FALSE(QDir(own).exists());
    Items.SaveThemeAs();
    EXPECT_EQ(log.SaveFolder, own);
    EXPECT_TRUE(QDir(own).exists());
}

// The file dialog the Open item of the theme menu opens, in a folder of 60 themes, while the
// window is shown through the scaling window.
TEST_F(FileItemsTest, AFileDialogScrollsLikeAPlainList) {
    for (int i = 0; i < 60; ++i)
        Files.Write(QStringLiteral("theme%1.ini").arg(i, 2, 10, QChar(u'0')), "[Stakkato]\n");
    Skin.Start(Files.FilePath(QStringLiteral("theme00.ini")));
    TScaledWindow shown(Skin.Window, ToQColor(Skin.Theme.Window.Color));
    shown.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&shown));
    bool seen = false;
    QTimer::singleShot(0, [&] {
        QFileDialog* dialog = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<QFileDialog*>(w); d && d->isVisible())
                dialog = d;
        if (!dialog)
            return;
        seen = true;
        dialog->setDirectory(Files.Path());
        dialog->resize(600, 300);
        // Its list or its detail view, whichever it shows.
        QAbstractItemView* files = nullptr;
        for (auto* view : dialog->findChildren<QAbstractItemView*>())
            if (view->isVisible() && (view->objectName() == QStringLiteral("listView") ||
                                      view->objectName() == QStringLiteral("treeView")))
                files = view;
        if (files &&
            QTest::qWaitFor([&] { return files->model()->rowCount(files->rootIndex()) == 60; },
                            10000)) {
            ExpectScrollsLikeAPlainList(*files);
        } else {
            ADD_FAILURE() << "the dialog did not show the folder's 60 themes";
        }
        ExpectNoWindowOwnedByAProxiedWidget("a file dialog");
        dialog->reject();
    });
    Skin.W.OpenMI->trigger();
    EXPECT_TRUE(seen);
}
