// The statistics window on a known history, alone and from the real window: its charts and
// totals follow the filters, every widget is named for assistive technology and reached by
// the keyboard in order, the charts take the visual style's colours; and the window writes
// the games it plays into the history.
#include "shell/history/StatisticsWindow.h"
#include "platform/IniFile.h"
#include "shell/history/HistoryDatabase.h"
#include "shell/texts/ShellTexts.h"
#include "shell/window/MainUnit.h"
#include "support/TempFiles.h"
#include "support/WindowFixture.h"

#include <QAbstractSeries>
#include <QAction>
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QLabel>
#include <QLineSeries>
#include <QMessageBox>
#include <QPieSeries>
#include <QPushButton>
#include <QTest>

namespace {

THistoryGame Played(int i, TGameMode mode) {
    THistoryGame g;
    g.When = QDateTime::currentDateTimeUtc().addDays(-i);
    g.Mode = mode;
    g.Score = 100 * (i % 7 + 1);
    g.Lines = 40;
    g.FiguresDropped = 100;
    g.DurationMs = 60000 + 1000 * i;
    g.Ending = mode == TGameMode::Sprint ? TGameEnd::Finished : TGameEnd::NoRoom;
    g.RowsAtOnce = {4, 2, 1, 1, 0};
    return g;
}

void FillHistory(THistoryDatabase& history) {
    for (int i = 0; i < 40; ++i)
        ASSERT_TRUE(history.Add(Played(i, i % 4 == 0 ? TGameMode::Sprint : TGameMode::Classic)));
}

int Points(QChartView* view, int series = 0) {
    const QList<QAbstractSeries*> all = view->chart()->series();
    auto* line = series < all.size() ? qobject_cast<QLineSeries*>(all[series]) : nullptr;
    return line ? static_cast<int>(line->count()) : -1;
}

class StatisticsAlone : public ::testing::Test {
protected:
    TTempFolder Dir;
    THistoryDatabase History;
    void SetUp() override {
        ASSERT_TRUE(History.Open(Dir.FilePath("history.sqlite")));
        FillHistory(History);
    }
};

// Why: the charts must draw the games the filters choose; the totals say the same.
TEST_F(StatisticsAlone, ChartsAndTotalsFollowTheFilters) {
    TStatisticsWindow window(&History);
    EXPECT_EQ(Points(window.ChartView(0), 0), 40); // score
    EXPECT_EQ(Points(window.ChartView(0), 1), 40); // running best
    EXPECT_EQ(Points(window.ChartView(1), 0), 40);
    EXPECT_EQ(Points(window.ChartView(2), 0), 10); // the sprints
    auto* endings = qobject_cast<QPieSeries*>(window.ChartView(3)->chart()->series().value(0));
    ASSERT_TRUE(endings);
    EXPECT_EQ(endings->count(), 2);
    EXPECT_TRUE(window.Totals()->text().startsWith("Games: 40"));

    window.ModeBox()->setCurrentIndex(1 + static_cast<int>(TGameMode::Sprint));
    EXPECT_EQ(Points(window.ChartView(0)), 10);
    window.PeriodBox()->setCurrentIndex(0); // the last 7 days: days 0..6, of them 0 and 4
    EXPECT_EQ(Points(window.ChartView(0)), 2);
    EXPECT_TRUE(window.Totals()->text().startsWith("Games: 2"));
    window.ModeBox()->setCurrentIndex(1 + static_cast<int>(TGameMode::Zen));
    EXPECT_EQ(Points(window.ChartView(0)), 0);
}

// Why: a screen reader must name every control, and the keyboard must reach them in order.
TEST_F(StatisticsAlone, EveryWidgetIsNamedAndReachedInOrder) {
    TStatisticsWindow window(&History);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QList<QWidget*> controls{window.ModeBox(), window.TypeBox(), window.PeriodBox()};
    for (int i = 0; i < TStatisticsWindow::ChartCount; ++i)
        controls << window.ChartView(i);
    controls << window.findChild<QPushButton*>("CloseButton");
    for (QWidget* w : controls) {
        ASSERT_TRUE(w);
        EXPECT_FALSE(w->accessibleName().isEmpty()) << w->objectName().toStdString();
    }
    EXPECT_FALSE(window.Totals()->accessibleName().isEmpty());
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    controls.first()->setFocus(Qt::TabFocusReason);
    for (int i = 1; i < controls.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), controls[i]) << i;
    }
}

// Why: on a dark visual style the charts must not stay white.
TEST_F(StatisticsAlone, TheChartsTakeTheStylesColours) {
    TStatisticsWindow window(&History);
    QPalette dark = window.palette();
    dark.setColor(QPalette::Window, QColor(30, 30, 35));
    dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
    window.setPalette(dark);
    for (int i = 0; i < TStatisticsWindow::ChartCount; ++i) {
        QChart* chart = window.ChartView(i)->chart();
        EXPECT_EQ(chart->backgroundBrush().color(), QColor(30, 30, 35)) << i;
        EXPECT_EQ(chart->titleBrush().color(), QColor(230, 230, 230)) << i;
    }
}

// Why: an open window must speak the language chosen while it is open.
TEST_F(StatisticsAlone, FollowsTheLanguage) {
    TStatisticsWindow window(&History);
    const QString english = window.ChartView(0)->chart()->title();
    TTexts::Current().Load(TMemIniFile(QStringLiteral(STAKKATO_DATA_DIR "Languages/Deutsch.ini")),
                           AllTextTables());
    EXPECT_EQ(window.windowTitle(), "Statistik");
    EXPECT_EQ(window.ChartView(0)->chart()->title(), "Punkte je Spiel");
    EXPECT_EQ(window.ModeBox()->itemText(2), "Sprint (40 Reihen)");
    EXPECT_TRUE(window.Totals()->text().startsWith("Spiele: 40"));
    TTexts::Current().Load(TMemIniFile(QString()), AllTextTables()); // English again
    EXPECT_EQ(window.ChartView(0)->chart()->title(), english);
}

struct StatisticsFromTheWindow : MainWindowFixture {};

// Why: a damaged history must be moved aside with one note to the player, and the games
// played go into the new one.
TEST_F(StatisticsFromTheWindow, ADamagedHistoryIsToldOnce) {
    const QString folder = Settings.UserDataPath() + "/Stakkato";
    QDir().mkpath(folder);
    QFile f(folder + "/history.sqlite");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(4096, 'x'));
    f.close();
    Start({});
    const auto notes = [] {
        int n = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(w);
                box && box->isVisible() && box->text().contains("damaged"))
                ++n;
        return n;
    };
    for (int game = 0; game < 2; ++game) {
        Form->Game.NewGame();
        Form->Game.EndGame(TGameEnd::NoRoom);
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(notes(), 1);
    EXPECT_EQ(Form->Pieces().History.Database()->Count(), 2);
    EXPECT_EQ(QDir(folder).entryList({"history.sqlite.damaged-*"}).size(), 1);
}

// Why: the real window must keep the games it plays and open the statistics of them.
TEST_F(StatisticsFromTheWindow, PlayedGamesAreKeptAndShown) {
    Start({});
    TMainForm& form = *Form;
    form.Game.EndGame(TGameEnd::NoRoom);
    QCoreApplication::processEvents();
    THistoryDatabase* history = form.Pieces().History.Database();
    ASSERT_TRUE(history);
    EXPECT_TRUE(history->Path().startsWith(Settings.UserDataPath()));
    ASSERT_EQ(history->Count(), 1);
    EXPECT_EQ(history->Games()[0].Ending, TGameEnd::NoRoom);

    QAction* item = form.findChild<QAction*>("StatisticsMI");
    ASSERT_TRUE(item);
    EXPECT_EQ(item->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_I));
    EXPECT_TRUE(form.findChild<QAction*>("ExportHistoryMI"));
    item->trigger();
    TStatisticsWindow* window = form.Pieces().HistoryMenu->Statistics();
    ASSERT_TRUE(window);
    EXPECT_EQ(Points(window->ChartView(0)), 1);
}

} // namespace
