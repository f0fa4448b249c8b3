#pragma once
// The statistics window: the history drawn as charts (Qt Charts): the score of each game with
// the running best, lines and figures per minute, the sprint times, how games ended and the
// rows cleared at once, over the games the filters choose (mode, game type, period), with
// the totals above. It follows the language and the palette of the visual style; every widget
// has an accessible name and the keyboard goes through the filters, the charts and Close.
#include "shell/history/HistoryStats.h"

#include <QDialog>
#include <array>

class QChart;
class QChartView;
class QComboBox;
class QLabel;
class QPushButton;
class THistoryDatabase;

class TStatisticsWindow : public QDialog {
    Q_OBJECT
public:
    // `history` may be nullptr (no history could be kept): the window then shows no games.
    explicit TStatisticsWindow(const THistoryDatabase* history, QWidget* parent = nullptr);

    // Reads the history again with the filters as they are and redraws.
    void Refresh();
    THistoryFilter Filter() const;
    const THistoryStats& Stats() const { return FStats; }

    static constexpr int ChartCount = 5;
    QChartView* ChartView(int i) const { return FViews[i]; }
    QComboBox* ModeBox() const { return FMode; }
    QComboBox* TypeBox() const { return FType; }
    QComboBox* PeriodBox() const { return FPeriod; }
    QLabel* Totals() const { return FTotals; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void ShowTexts();
    void FollowPalette();
    void Draw();

    const THistoryDatabase* History;
    THistoryStats FStats;
    QComboBox* FMode = nullptr;
    QComboBox* FType = nullptr;
    QComboBox* FPeriod = nullptr;
    QLabel* FTotals = nullptr;
    QPushButton* FClose = nullptr;
    std::array<QLabel*, 3> FFilterLabels{};
    std::array<QChartView*, ChartCount> FViews{};
};
