// The history of games on the window: the recorder that writes every finished game, the menu
// items of the statistics window and of the CSV export, and the note of a damaged history.
#include "platform/Widgets.h"
#include "shell/history/HistoryCsv.h"
#include "shell/screen/ShownWindow.h"
#include "shell/texts/ShellTexts.h"
#include "shell/window/MainUnit.h"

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

// A note that does not stop the game; every path in it is plain text.
void Note(QWidget* owner, const QString& text) {
    auto* box = new QMessageBox(QMessageBox::Warning, QStringLiteral("Stakkato"), text,
                                QMessageBox::Ok, owner);
    box->setTextFormat(Qt::PlainText);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setModal(false);
    box->show();
}

} // namespace

void TMainForm::WireHistory() {
    History.OnMovedAside = [window = QPointer<TMainForm>(this)](const QString& path,
                                                                const QString& movedTo) {
        if (window)
            Note(DialogOwner(*window),
                 Text("MovedAside")
                     .arg(QDir::toNativeSeparators(path), QDir::toNativeSeparators(movedTo)));
    };
    Recorder = std::make_unique<THistoryRecorder>(Game, History);
    Recorder->SetTheme(IniPath);

    // After the Mode submenu, before Help: the items above keep their places.
    StatisticsMI = new QAction(Text("MenuItem"), this);
    StatisticsMI->setObjectName(QStringLiteral("StatisticsMI"));
    StatisticsMI->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_I));
    ExportHistoryMI = new QAction(Text("ExportItem"), this);
    ExportHistoryMI->setObjectName(QStringLiteral("ExportHistoryMI"));
    W.StakkaPM->insertActions(W.HelpMI, {StatisticsMI, ExportHistoryMI});
    addAction(StatisticsMI);
    StatisticsMI->setShortcutContext(Qt::WindowShortcut);
    connect(StatisticsMI, &QAction::triggered, this, [this] { StatisticsMIClick(); });
    connect(ExportHistoryMI, &QAction::triggered, this, [this] { ExportHistoryMIClick(); });
    connect(&TTexts::Current(), &TTexts::Changed, this, [this] {
        StatisticsMI->setText(Text("MenuItem"));
        ExportHistoryMI->setText(Text("ExportItem"));
    });
}

void TMainForm::StatisticsMIClick() {
    if (!StatisticsWindow) {
        StatisticsWindow = new TStatisticsWindow(History.Database(), DialogOwner(*this));
        StatisticsWindow->setAttribute(Qt::WA_DeleteOnClose);
    } else {
        StatisticsWindow->Refresh(); // the games played since it opened
    }
    StatisticsWindow->show();
    StatisticsWindow->raise();
    StatisticsWindow->activateWindow();
}

void TMainForm::ExportHistoryMIClick() {
    THistoryDatabase* history = History.Database();
    if (!history) {
        Note(DialogOwner(*this), Text("NoHistory").arg(QDir::toNativeSeparators(HistoryFile())));
        return;
    }
    const QString start =
        QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + "/history.csv";
    const QString path = QFileDialog::getSaveFileName(DialogOwner(*this), Text("ExportTitle"),
                                                      start, Text("CsvFiles"));
    if (!path.isEmpty() && !ExportHistoryCsv(*history, path))
        Note(DialogOwner(*this), Text("ExportFailed").arg(QDir::toNativeSeparators(path)));
}
