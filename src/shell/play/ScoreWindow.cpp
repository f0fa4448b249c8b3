/*
 * Shows the score table as tabs within tabs, modes outside and game types inside, with a grid for
 * each pair. The constructor builds the empty grids and their headings once; ShowTable then
 * refills them all and brings one to the front. While filling, it asks ReplayOf for each entry's
 * replay file and keeps the answers by row, so ReplayOf has to be set before ShowTable is called.
 * OnWatch and OnSaveReplay are looked up only when the player acts, and may be left unset.
 */
#include "shell/play/ScoreWindow.h"

#include "platform/FocusRing.h"
#include "shell/texts/ChooserTexts.h"
#include "shell/texts/ShellTexts.h"

#include <QDateTime>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLocale>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// A page is named as the Themes window names the game type, as a title.
QString PageName(int gameType) {
    const QString name = ChooserTexts::GameType(gameType);
    return name.left(1).toUpper() + name.mid(1);
}

// The height of a page that shows a full table without scrolling: the header, ten rows and
// room for a horizontal bar.
int FullPageHeight(const QTableWidget& table) {
    const int rows = table.verticalHeader()->defaultSectionSize() * ScoreTableSize;
    return table.horizontalHeader()->sizeHint().height() + rows +
           table.horizontalScrollBar()->sizeHint().height() + 2 * table.frameWidth();
}

// This order, ModeIndex, and the constructor's title list and test for m == 1 have to agree, as
// the index picks the slot in FPages, FTables and FReplays.
constexpr TGameMode TableModes[] = {TGameMode::Classic, TGameMode::Sprint, TGameMode::Ultra};

// Zen shares index 0 with classic, as it does in TScoreTable::Page.
int ModeIndex(TGameMode mode) {
    return mode == TGameMode::Sprint ? 1 : (mode == TGameMode::Ultra ? 2 : 0);
}

} // namespace

// The file keeps ISO 8601; the player reads the date in the language's locale (the default
// locale, which the language file sets).
QString ShownDate(const QString& isoDate) {
    const QDateTime date = QDateTime::fromString(isoDate, Qt::ISODate);
    return date.isValid() ? QLocale().toString(date, QLocale::ShortFormat) : isoDate;
}

TScoreWindow::TScoreWindow(const std::array<QString, NoticeTextCount>& texts, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("ScoreWindow"));
    setWindowTitle(texts[ntScores]);
    auto* layout = new QVBoxLayout(this);
    FModes = new QTabWidget(this);
    FModes->setObjectName(QStringLiteral("ScoreModes"));
    layout->addWidget(FModes);
    const TNoticeText modeTexts[] = {ntClassic, ntSprint, ntUltra};
    for (int m = 0; m < TableModeCount; ++m) {
        // Sprints rank by time: their second number is the time, not the score.
        const QStringList columns{QStringLiteral("#"),
                                  texts[ntName],
                                  texts[m == 1 ? ntTime : ntPoints],
                                  texts[ntLines],
                                  texts[ntLevel],
                                  texts[ntDate],
                                  QString()}; // replay buttons
        FPages[m] = new QTabWidget(FModes);
        for (int t = 0; t < GameTypeCount; ++t) {
            auto* table = new QTableWidget(0, static_cast<int>(columns.size()), FPages[m]);
            table->setHorizontalHeaderLabels(columns);
            table->verticalHeader()->hide();
            table->setEditTriggers(QAbstractItemView::NoEditTriggers);
            table->setSelectionBehavior(QAbstractItemView::SelectRows);
            table->setSelectionMode(QAbstractItemView::SingleSelection);
            table->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
            FPages[m]->addTab(table, PageName(t));
            table->setAccessibleName(texts[modeTexts[m]] + QLatin1Char(' ') + PageName(t));
            // Lets Tab move on to the next control instead of going from cell to cell.
            table->setTabKeyNavigation(false);
            FTables[m][t] = table;
            // The file is looked up when the row is activated, so it comes from the latest
            // ShowTable. For a row past the list value() gives an empty text, and nothing happens.
            connect(table, &QTableWidget::activated, this, [this, m, t](const QModelIndex& index) {
                const QString file = FReplays[m][t].value(index.row());
                if (!file.isEmpty() && OnWatch)
                    OnWatch(file);
            });
        }
        FModes->addTab(FPages[m], texts[modeTexts[m]]);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    TFocusRing::Follow(*this);
    layout->addWidget(buttons);
    // The window opens tall enough for a full page; the player may make it smaller.
    const QTableWidget& page = *FTables[0][0];
    // Adds only what the table's own size hint lacks: a full page of 360 against a hint of 192
    // gives 168 more, and a hint that is large enough adds nothing.
    const int more = qMax(0, FullPageHeight(page) - page.sizeHint().height());
    resize(qMax(560, sizeHint().width()), sizeHint().height() + more);
}

// The box belongs to `parent` and owns both buttons. Each click handler keeps its own copy of
// `file`, so it does not depend on the row number.
QWidget* TScoreWindow::ReplayButtons(QWidget* parent, const QString& file) {
    auto* box = new QWidget(parent);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    auto* watch = new QToolButton(box);
    watch->setObjectName(QStringLiteral("WatchReplay"));
    watch->setText(ShellText("Replays", "Watch"));
    auto* save = new QToolButton(box);
    save->setObjectName(QStringLiteral("SaveReplay"));
    save->setText(ShellText("Replays", "SaveAs"));
    row->addWidget(watch);
    row->addWidget(save);
    connect(watch, &QToolButton::clicked, this, [this, file] {
        if (OnWatch)
            OnWatch(file);
    });
    connect(save, &QToolButton::clicked, this, [this, file] {
        if (OnSaveReplay)
            OnSaveReplay(file);
    });
    return box;
}

// Gives null for a game type out of range, so a caller with an unchecked number has to test the
// result.
QTableWidget* TScoreWindow::Page(TGameMode mode, int gameType) const {
    return gameType >= 0 && gameType < GameTypeCount ? FTables[ModeIndex(mode)][gameType] : nullptr;
}

void TScoreWindow::ShowTable(const TScoreTable& table, int gameType, int highlight,
                             TGameMode mode) {
    for (const TGameMode m : TableModes)
        for (int t = 0; t < GameTypeCount; ++t) {
            QTableWidget* page = Page(m, t);
            const QList<TScoreEntry>& entries = table.Page(m, t);
            QStringList& replays = FReplays[ModeIndex(m)][t];
            // Emptied along with the rows and refilled with one item per row, empty where there is
            // no replay, so that list positions match row numbers.
            replays.clear();
            page->clearContents();
            page->setRowCount(static_cast<int>(entries.size()));
            for (int r = 0; r < entries.size(); ++r) {
                const TScoreEntry& e = entries[r];
                const QString value =
                    m == TGameMode::Sprint ? ClockText(e.TimeMs) : QString::number(e.Score);
                const QStringList cells{
                    QString::number(r + 1),   e.Name,           value, QString::number(e.Lines),
                    QString::number(e.Level), ShownDate(e.Date)};
                for (int c = 0; c < cells.size(); ++c) {
                    // QTableWidgetItem shows plain text: a name is never read as markup.
                    auto* item = new QTableWidgetItem(cells[c]);
                    // The name in column 1 keeps its default alignment; the numbers and the date
                    // line up at the right.
                    if (c != 1)
                        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
                    // All three have to match, so the same place on other pages stays plain; a
                    // highlight of -1 matches no row.
                    if (m == mode && t == gameType && r == highlight) {
                        QFont bold = item->font();
                        bold.setBold(true);
                        item->setFont(bold);
                    }
                    page->setItem(r, c, item);
                }
                const QString file = ReplayOf ? ReplayOf(e) : QString();
                replays << file;
                // The six cells fill columns 0 to 5, so cells.size() is column 6, the one with the
                // empty heading.
                if (!file.isEmpty())
                    page->setCellWidget(r, static_cast<int>(cells.size()),
                                        ReplayButtons(page, file));
            }
            page->resizeColumnsToContents();
            page->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
            // Drops a selection left from an earlier showing, so that only the highlighted row
            // ends up selected.
            page->clearSelection();
        }
    // A game type out of range leaves the current tabs as they are, though the grids are filled.
    // The row is checked too: on a page of three entries a highlight of 3 selects nothing.
    if (gameType >= 0 && gameType < GameTypeCount) {
        const int m = ModeIndex(mode);
        FModes->setCurrentIndex(m);
        FPages[m]->setCurrentIndex(gameType);
        if (highlight >= 0 && highlight < FTables[m][gameType]->rowCount())
            FTables[m][gameType]->selectRow(highlight);
    }
}
