/*
 * Draws the stored games as five charts and a line of totals. A change in a filter box runs
 * Refresh, which queries the history into FStats and calls Draw; Draw rebuilds series and axes and
 * ends in FollowPalette, which colours what was just made. A new language runs ShowTexts and Draw
 * on the kept figures without a query, and a new palette or style only recolours. ShowTexts has to
 * fill the boxes before the first Refresh, or the period would be read as the last 7 days.
 */
#include "shell/history/StatisticsWindow.h"

#include "platform/FocusRing.h"

#include "platform/TextTable.h"
#include "shell/history/HistoryDatabase.h"
#include "shell/texts/ChooserTexts.h"
#include "shell/texts/ShellTexts.h"
#include "theme/LanguageTexts.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPieSeries>
#include <QPieSlice>
#include <QPushButton>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>

namespace {

QString Text(const char* key) {
    return ShellText("Statistics", key);
}

// The names of the modes as the menu gives them (the language's "Notices").
QString ModeText(TGameMode mode) {
    // The mode's numeric value is the index, so the keys have to stand in the order of TGameMode.
    // When the key is not found, GameModeName serves instead.
    const char* const keys[GameModeCount] = {"Classic", "Sprint", "Ultra", "Zen"};
    const TTextKey* key = FindTextKey(LanguageFileTexts, "Notices", keys[static_cast<int>(mode)]);
    return key ? TTexts::Current().Text(*key) : GameModeName(mode);
}

QString EndingText(TGameEnd end) {
    switch (end) {
    case TGameEnd::NoRoom:
        return Text("NoRoom");
    case TGameEnd::Crushed:
        return Text("Crushed");
    case TGameEnd::NoAir:
        return Text("NoAir");
    case TGameEnd::Finished:
        return Text("Finished");
    case TGameEnd::TimeUp:
        return Text("TimeUp");
    case TGameEnd::Stopped:
        break;
    }
    return Text("Stopped");
}

// Days for each entry of the period box, by index: ShowTexts has to add its items in this same
// order. 0 means no limit.
constexpr int PeriodDays[] = {7, 30, 0};

QLineSeries* Line(const QList<QPointF>& points, const QString& name) {
    auto* series = new QLineSeries;
    series->setName(name);
    series->replace(points); // at once: thousands of games draw without a signal each
    // A few games show as points too (a single one draws no line).
    constexpr int MarkedUpTo = 60;
    series->setPointsVisible(points.size() <= MarkedUpTo);
    return series;
}

// A step of 1, 2 or 5 times a power of ten that gives at most about five ticks.
double TickStep(double span) {
    // The factors 2, 2.5 and 2 lead from 1 to 2, 5 and 10, and the leading digit tells which is
    // due. A span of 99 goes through 1, 2, 5 and 10 to 20, where 99 / 20 = 4.95 ends the loop.
    double step = 1;
    while (span / step > 5)
        step *= (QString::number(step).startsWith(QLatin1Char('2')) ? 2.5 : 2);
    return step;
}

// Axes from 1 to the last game (at least 1) and from 0 to the highest value.
void AddXYAxes(QChart& chart, const QString& xTitle, const QString& yTitle, double xMax,
               double yMax) {
    auto* x = new QValueAxis;
    x->setTitleText(xTitle);
    x->setLabelFormat(QStringLiteral("%d"));
    // Half a game of margin on each side keeps the first and last points off the frame; with no
    // games the range is 0.5 to 1.5.
    x->setRange(0.5, std::max(1.0, xMax) + 0.5);
    // Whole games only: ticks from the first game at a round step.
    x->setTickType(QValueAxis::TicksDynamic);
    x->setTickAnchor(1);
    // The span is counted from the anchor at 1: 100 games give 99 and a step of 20, so ticks at 1,
    // 21, 41, 61 and 81. A single game gives 0, raised to 1.
    x->setTickInterval(TickStep(std::max(1.0, xMax - 1)));
    auto* y = new QValueAxis;
    y->setTitleText(yTitle);
    // A twentieth of headroom above the highest value; with nothing above zero the axis still gets
    // a range to show.
    y->setRange(0, yMax > 0 ? yMax * 1.05 : 1);
    y->applyNiceNumbers();
    chart.addAxis(x, Qt::AlignBottom);
    chart.addAxis(y, Qt::AlignLeft);
    // Only series already in the chart get these axes, so callers add theirs first. The axes in
    // turn have to belong to the chart before a series can attach to them.
    for (QAbstractSeries* s : chart.series()) {
        s->attachAxis(x);
        s->attachAxis(y);
    }
}

double MaxY(const QList<QPointF>& points) {
    double m = 0;
    for (const QPointF& p : points)
        m = std::max(m, p.y());
    return m;
}

} // namespace

TStatisticsWindow::TStatisticsWindow(const THistoryDatabase* history, QWidget* parent)
    : QDialog(parent), History(history) {
    setObjectName(QStringLiteral("StatisticsWindow"));
    auto* layout = new QVBoxLayout(this);
    auto* filters = new QHBoxLayout;
    const auto box = [&](int index, const char* name) {
        auto* label = new QLabel(this);
        label->setTextFormat(Qt::PlainText);
        auto* combo = new QComboBox(this);
        combo->setObjectName(QLatin1String(name));
        label->setBuddy(combo);
        filters->addWidget(label);
        filters->addWidget(combo);
        FFilterLabels[index] = label;
        return combo;
    };
    FMode = box(0, "ModeFilter");
    FType = box(1, "GameTypeFilter");
    FPeriod = box(2, "PeriodFilter");
    filters->addStretch();
    layout->addLayout(filters);
    FTotals = new QLabel(this);
    FTotals->setObjectName(QStringLiteral("Totals"));
    FTotals->setTextFormat(Qt::PlainText);
    layout->addWidget(FTotals);

    auto* grid = new QGridLayout;
    for (int i = 0; i < ChartCount; ++i) {
        auto* chart = new QChart;
        chart->setAnimationOptions(QChart::NoAnimation);
        auto* view = new QChartView(chart, this);
        view->setObjectName(QStringLiteral("Chart%1").arg(i + 1));
        view->setRenderHint(QPainter::Antialiasing);
        view->setFocusPolicy(Qt::StrongFocus);
        view->setMinimumSize(300, 220);
        grid->addWidget(view, i / 3, i % 3);
        FViews[i] = view;
    }
    layout->addLayout(grid, 1);
    auto* buttons = new QDialogButtonBox(this);
    FClose = buttons->addButton(QDialogButtonBox::Close);
    FClose->setObjectName(QStringLiteral("CloseButton"));
    FClose->setDefault(true); // Enter closes it, as the score table's Close does
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    TFocusRing::Follow(*this); // the charts draw no focus of their own

    // The keyboard goes through the filters, the charts and Close, in reading order.
    QWidget* order[] = {FMode,     FType,     FPeriod,   FViews[0], FViews[1],
                        FViews[2], FViews[3], FViews[4], FClose};
    for (std::size_t i = 0; i + 1 < std::size(order); ++i)
        setTabOrder(order[i], order[i + 1]);

    // Filled while nothing listens yet, so the only query during construction is the Refresh at
    // the end.
    ShowTexts();
    for (QComboBox* combo : {FMode, FType, FPeriod})
        connect(combo, &QComboBox::currentIndexChanged, this, &TStatisticsWindow::Refresh);
    connect(&TTexts::Current(), &TTexts::Changed, this, [this] {
        ShowTexts();
        Draw();
    });
    FMode->setFocus();
    resize(1100, 640);
    Refresh();
}

void TStatisticsWindow::ShowTexts() {
    setWindowTitle(Text("Title"));
    // Clearing and refilling moves the current index; unblocked, those moves would run Refresh on
    // half-filled boxes.
    const QSignalBlocker a(FMode), b(FType), c(FPeriod);
    // The choices are read before clear() drops them. On the first call the boxes are empty and
    // give -1, which becomes all modes, all types and, at index 2, all time.
    const int mode = std::max(0, FMode->currentIndex());
    const int type = std::max(0, FType->currentIndex());
    const int period = FPeriod->currentIndex() < 0 ? 2 : FPeriod->currentIndex();
    FMode->clear();
    FMode->addItem(Text("AllModes"));
    for (int m = 0; m < GameModeCount; ++m)
        FMode->addItem(ModeText(static_cast<TGameMode>(m)));
    FType->clear();
    FType->addItem(Text("AllTypes"));
    for (int t = 0; t < GameTypeCount; ++t)
        FType->addItem(ChooserTexts::GameType(t));
    FPeriod->clear();
    FPeriod->addItems({Text("Last7"), Text("Last30"), Text("AllTime")});
    FMode->setCurrentIndex(mode);
    FType->setCurrentIndex(type);
    FPeriod->setCurrentIndex(period);
    const char* const labels[] = {"Mode", "GameType", "Period"};
    QComboBox* const boxes[] = {FMode, FType, FPeriod};
    for (int i = 0; i < 3; ++i) {
        FFilterLabels[i]->setText(Text(labels[i]));
        boxes[i]->setAccessibleName(Text(labels[i]));
    }
    FTotals->setAccessibleName(Text("TotalsName"));
    FClose->setText(Text("Close"));
    FClose->setAccessibleName(Text("Close"));
}

THistoryFilter TStatisticsWindow::Filter() const {
    THistoryFilter filter;
    // Entry 0 stands for all and leaves the field unset, so the values start at entry 1: entry 3
    // gives mode 2.
    if (FMode->currentIndex() > 0)
        filter.Mode = static_cast<TGameMode>(FMode->currentIndex() - 1);
    if (FType->currentIndex() > 0)
        filter.GameType = FType->currentIndex() - 1;
    filter.Days = PeriodDays[std::clamp(FPeriod->currentIndex(), 0, 2)];
    return filter;
}

void TStatisticsWindow::Refresh() {
    // The filter is made anew on each call, so its Now, and with it the start of a 7 or 30 day
    // period, moves on with the clock.
    FStats = History ? QueryHistoryStats(*History, Filter()) : THistoryStats();
    Draw();
}

void TStatisticsWindow::Draw() {
    const THistoryStats& s = FStats;
    // The text's placeholders are filled from the lowest number up, so the order of these calls
    // matters. 5400000 ms come out as 1.5 hours, with the locale's decimal sign.
    FTotals->setText(Text("Totals")
                         .arg(s.Games)
                         .arg(QLocale().toString(s.PlayMs / 3600000.0, 'f', 1))
                         .arg(s.Rows)
                         .arg(s.BombsGained)
                         .arg(s.BombsExploded));
    const double games = s.Games;
    std::array<QChart*, ChartCount> charts{};
    for (int i = 0; i < ChartCount; ++i) {
        charts[i] = FViews[i]->chart();
        // The charts stay and are only emptied. removeAllSeries deletes the series, but removeAxis
        // hands the axis back to the caller, so it is deleted here; otherwise old axes would pile
        // up with each redraw.
        charts[i]->removeAllSeries();
        for (QAbstractAxis* axis : charts[i]->axes())
            charts[i]->removeAxis(axis), delete axis;
    }

    charts[0]->setTitle(Text("ScoreChart"));
    charts[0]->addSeries(Line(s.Score, Text("Score")));
    charts[0]->addSeries(Line(s.BestScore, Text("Best")));
    // BestScore is enough for the height, since the running best never lies below the score of its
    // game.
    AddXYAxes(*charts[0], Text("Game"), Text("Score"), games, MaxY(s.BestScore));

    charts[1]->setTitle(Text("SpeedChart"));
    charts[1]->addSeries(Line(s.LinesPerMinute, Text("LinesPerMinute")));
    charts[1]->addSeries(Line(s.FiguresPerMinute, Text("FiguresPerMinute")));
    AddXYAxes(*charts[1], Text("Game"), Text("PerMinute"), games,
              std::max(MaxY(s.LinesPerMinute), MaxY(s.FiguresPerMinute)));

    charts[2]->setTitle(Text("SprintChart"));
    charts[2]->addSeries(Line(s.SprintSeconds, Text("Seconds")));
    // Sprints have their own numbering, so the axis ends at their count and not at the number of
    // games.
    AddXYAxes(*charts[2], Text("Sprint"), Text("Seconds"), s.SprintSeconds.size(),
              MaxY(s.SprintSeconds));

    charts[3]->setTitle(Text("EndingsChart"));
    auto* endings = new QPieSeries;
    endings->setPieSize(0.5); // room for the names beside the slices
    for (const auto& [end, count] : s.Endings)
        if (count > 0)
            endings->append(QStringLiteral("%1 (%2)").arg(EndingText(end)).arg(count), count);
    charts[3]->addSeries(endings);
    charts[3]->legend()->hide(); // the slices carry their names

    charts[4]->setTitle(Text("RowsChart"));
    // The sum of all clears is the whole for the percentages: 30 clears of one row among 40 give a
    // bar of 75. Without clears the bars are 0, which avoids dividing by zero.
    qint64 clears = 0;
    for (qint64 n : s.RowsAtOnce)
        clears += n;
    auto* share = new QBarSet(Text("Share"));
    QStringList categories;
    for (int k = 0; k < MaxRowsAtOnce; ++k) {
        *share << (clears > 0 ? 100.0 * s.RowsAtOnce[k] / clears : 0.0);
        categories << QString::number(k + 1);
    }
    auto* bars = new QBarSeries;
    bars->append(share);
    charts[4]->addSeries(bars);
    auto* x = new QBarCategoryAxis;
    x->append(categories);
    x->setTitleText(Text("AtOnce"));
    auto* y = new QValueAxis;
    y->setRange(0, 100);
    y->setTitleText(Text("Percent"));
    charts[4]->addAxis(x, Qt::AlignBottom);
    charts[4]->addAxis(y, Qt::AlignLeft);
    bars->attachAxis(x);
    bars->attachAxis(y);
    charts[4]->legend()->hide();

    for (int i = 0; i < ChartCount; ++i)
        FViews[i]->setAccessibleName(charts[i]->title());
    FollowPalette();
}

void TStatisticsWindow::FollowPalette() {
    // The charts take the colours of the visual style: its window, text and grid colours.
    const QPalette& p = palette();
    // The middle of the 0 to 255 lightness scale divides dark from light: a window lightness of
    // 100 picks the dark theme.
    const bool dark = p.color(QPalette::Window).lightness() < 128;
    for (QChartView* view : FViews) {
        QChart* chart = view->chart();
        const QList<QAbstractSeries*> series = chart->series();
        QList<QColor> colours;
        for (QAbstractSeries* s : series)
            if (auto* line = qobject_cast<QLineSeries*>(s))
                colours << line->color();
        // setTheme resets the brushes and colours of the chart and its axes, so it has to come
        // before the palette's own colours are set below.
        chart->setTheme(dark ? QChart::ChartThemeDark : QChart::ChartThemeLight);
        chart->setBackgroundBrush(p.window());
        chart->setTitleBrush(p.windowText());
        chart->legend()->setLabelColor(p.color(QPalette::WindowText));
        for (QAbstractAxis* axis : chart->axes()) {
            axis->setLabelsColor(p.color(QPalette::WindowText));
            axis->setTitleBrush(p.windowText());
            axis->setGridLineColor(p.color(QPalette::Mid));
        }
        if (auto* pie = series.isEmpty() ? nullptr : qobject_cast<QPieSeries*>(series[0]))
            for (QPieSlice* slice : pie->slices()) {
                // Draw makes new slices each time, and a slice hides its label by default, so the
                // labels are turned on here.
                slice->setLabelVisible(true);
                slice->setLabelColor(p.color(QPalette::WindowText));
            }
        view->setBackgroundBrush(p.window());
    }
}

void TStatisticsWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange)
        FollowPalette();
    QDialog::changeEvent(event);
}
