#pragma once
// The score table on screen: one page per game type, the best first, with a game just
// entered highlighted. Every text is shown as plain text.
#include "shell/play/ScoreTable.h"
#include "theme/ThemeMessages.h"

#include <QDialog>
#include <array>
#include <functional>

class QTabWidget;
class QTableWidget;

// An entry's ISO 8601 date in the default locale's short format; a text that is no date as
// it is.
QString ShownDate(const QString& isoDate);

class TScoreWindow : public QDialog {
    Q_OBJECT
public:
    TScoreWindow(const std::array<QString, NoticeTextCount>& texts, QWidget* parent);
    // Shows `table` on page `gameType`, with the entry at `highlight` (-1: none) selected.
    void ShowTable(const TScoreTable& table, int gameType, int highlight);
    QTabWidget* Pages() const { return FPages; }
    QTableWidget* Page(int gameType) const { return FTables[gameType]; }

    // An entry whose game is kept gets a Watch and a "Save as..." button, and Enter or a
    // double-click on it watches it too. Asked for each entry as the table is shown.
    std::function<QString(const TScoreEntry& entry)> ReplayOf;
    std::function<void(const QString& replayFile)> OnWatch;
    std::function<void(const QString& replayFile)> OnSaveReplay;

private:
    QWidget* ReplayButtons(QWidget* parent, const QString& file);

    QTabWidget* FPages = nullptr;
    std::array<QTableWidget*, GameTypeCount> FTables{};
    std::array<QStringList, GameTypeCount> FReplays; // each row's replay file, or empty
};
