/*
 * Puts the statistics and export items into a menu and carries out what they ask for. Both work on
 * the database that the history store hands out, and troubles are told in notes on the window. The
 * item texts are set again when the language texts change.
 */
#include "shell/history/HistoryItems.h"

#include "platform/TextTable.h"
#include "shell/history/HistoryCsv.h"
#include "shell/history/HistoryStore.h"
#include "shell/screen/ShownNote.h"
#include "shell/screen/ShownWindow.h"
#include "shell/texts/ShellTexts.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QMenu>
#include <QMessageBox>
#include <QStandardPaths>

namespace {

QString Text(const char* key) {
    return ShellText("Statistics", key);
}

} // namespace

THistoryItems::THistoryItems(QWidget& window, QMenu& menu, QAction* before, THistoryStore& history)
    : Window(window), History(history) {
    // The callback holds a guarded pointer to the window and not this object, so a call after the
    // window is gone does nothing.
    History.OnMovedAside = [owner = QPointer<QWidget>(&window)](const QString& path,
                                                                const QString& movedTo) {
        if (owner)
            ShowNote(*owner,
                     Text("MovedAside")
                         .arg(QDir::toNativeSeparators(path), QDir::toNativeSeparators(movedTo)),
                     QMessageBox::Warning);
    };
    StatisticsMI = new QAction(Text("MenuItem"), &window);
    StatisticsMI->setObjectName(QStringLiteral("StatisticsMI"));
    StatisticsMI->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_I));
    ExportHistoryMI = new QAction(Text("ExportItem"), &window);
    ExportHistoryMI->setObjectName(QStringLiteral("ExportHistoryMI"));
    menu.insertActions(before, {StatisticsMI, ExportHistoryMI});
    // The action belongs to the window as well as the menu, so that its shortcut works while the
    // menu is closed.
    window.addAction(StatisticsMI);
    StatisticsMI->setShortcutContext(Qt::WindowShortcut);
    // The window is the context of these connections, so they end with it; the lambdas use this
    // object, which has to live as long as the items can be triggered.
    QObject::connect(StatisticsMI, &QAction::triggered, &window, [this] { ShowStatistics(); });
    QObject::connect(ExportHistoryMI, &QAction::triggered, &window, [this] { ExportCsv(); });
    QObject::connect(&TTexts::Current(), &TTexts::Changed, &window, [this] {
        StatisticsMI->setText(Text("MenuItem"));
        ExportHistoryMI->setText(Text("ExportItem"));
    });
}

void THistoryItems::ShowStatistics() {
    if (!StatisticsWindow) {
        StatisticsWindow = new TStatisticsWindow(History.Database(), DialogOwner(Window));
        // Closing deletes the window, which sets the QPointer to null; the next call then makes a
        // new one.
        StatisticsWindow->setAttribute(Qt::WA_DeleteOnClose);
    } else {
        StatisticsWindow->Refresh(); // the games played since it opened
    }
    StatisticsWindow->show();
    StatisticsWindow->raise();
    StatisticsWindow->activateWindow();
}

void THistoryItems::ExportCsv() {
    THistoryDatabase* history = History.Database();
    // Without a database there is nothing to export, so the note comes before a file is asked for.
    if (!history) {
        ShowNote(Window, Text("NoHistory").arg(QDir::toNativeSeparators(HistoryFile())),
                 QMessageBox::Warning);
        return;
    }
    const QString start =
        QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + "/history.csv";
    const QString path = QFileDialog::getSaveFileName(DialogOwner(Window), Text("ExportTitle"),
                                                      start, Text("CsvFiles"));
    // An empty path means the dialog was cancelled: nothing is written and no note appears.
    if (!path.isEmpty() && !ExportHistoryCsv(*history, path))
        ShowNote(Window, Text("ExportFailed").arg(QDir::toNativeSeparators(path)),
                 QMessageBox::Warning);
}
