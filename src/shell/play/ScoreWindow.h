#pragma once
// The score table on screen: a page per mode with a table (classic, sprint, ultra), each with
// a page per game type, the best first, with a game just entered highlighted. Every text is
// shown as plain text.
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
    // Shows `table` on page `gameType` of `mode`, with the entry at `highlight` (-1: none)
    // selected.
    void ShowTable(const TScoreTable& table, int gameType, int highlight,
                   TGameMode mode = TGameMode::Classic);
    // The classic game's pages.
    QTabWidget* Pages() const { return FPages[0]; }
    QTableWidget* Page(int gameType) const { return FTables[0][gameType]; }
    // The pages of the modes, and a mode's page of a game type.
    QTabWidget* ModePages() const { return FModes; }
    QTableWidget* Page(TGameMode mode, int gameType) const;

    // An entry whose game is kept gets a Watch and a "Save as..." button, and Enter or a
    // double-click on it watches it too. Asked for each entry as the table is shown.
    std::function<QString(const TScoreEntry& entry)> ReplayOf;
    std::function<void(const QString& replayFile)> OnWatch;
    std::function<void(const QString& replayFile)> OnSaveReplay;

private:
    QWidget* ReplayButtons(QWidget* parent, const QString& file);

    static constexpr int TableModeCount = 3; // classic, sprint, ultra
    QTabWidget* FModes = nullptr;
    std::array<QTabWidget*, TableModeCount> FPages{};
    std::array<std::array<QTableWidget*, GameTypeCount>, TableModeCount> FTables{};
    // Each row's replay file, or empty.
    std::array<std::array<QStringList, GameTypeCount>, TableModeCount> FReplays;
};
