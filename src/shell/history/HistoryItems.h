#pragma once
// The history of games on the window: the popup menu's items of the statistics window
// (Ctrl+Shift+I) and of the CSV export, and the note of a history that was damaged and moved
// aside. Every path in a note is plain text; a note does not stop the game.
#include "shell/history/StatisticsWindow.h"

#include <QPointer>

class QAction;
class QMenu;
class QWidget;
class THistoryStore;

class THistoryItems {
public:
    // The items go into `menu` before `before`; the Ctrl+Shift+I shortcut works on `window`.
    THistoryItems(QWidget& window, QMenu& menu, QAction* before, THistoryStore& history);

    // Opens the statistics window, or brings it up with the games played since it opened.
    void ShowStatistics();
    // Asks where to write the history as CSV, then writes it.
    void ExportCsv();
    // The statistics window while it is open.
    TStatisticsWindow* Statistics() const { return StatisticsWindow.data(); }

private:
    QWidget& Window;
    THistoryStore& History;
    QAction *StatisticsMI = nullptr, *ExportHistoryMI = nullptr;
    QPointer<TStatisticsWindow> StatisticsWindow;
};
