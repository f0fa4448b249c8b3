#include "shell/play/ScoreWindow.h"

#include <QDateTime>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

TScoreWindow::TScoreWindow(const std::array<QString, NoticeTextCount>& texts, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("ScoreWindow"));
    setWindowTitle(texts[ntScores]);
    auto* layout = new QVBoxLayout(this);
    FPages = new QTabWidget(this);
    layout->addWidget(FPages);
    const QStringList columns{QStringLiteral("#"), texts[ntName],  texts[ntPoints],
                              texts[ntLines],      texts[ntLevel], texts[ntDate]};
    for (int t = 0; t < GameTypeCount; ++t) {
        auto* table = new QTableWidget(0, static_cast<int>(columns.size()), FPages);
        table->setHorizontalHeaderLabels(columns);
        table->verticalHeader()->hide();
        table->setEditTriggers(QAbstractItemView::NoEditTriggers);
        table->setSelectionBehavior(QAbstractItemView::SelectRows);
        table->setSelectionMode(QAbstractItemView::SingleSelection);
        table->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
        FPages->addTab(table, texts[ntGameType1 + t]);
        FTables[t] = table;
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    resize(560, 380);
}

void TScoreWindow::ShowTable(const TScoreTable& table, int gameType, int highlight) {
    for (int t = 0; t < GameTypeCount; ++t) {
        QTableWidget* page = FTables[t];
        const QList<TScoreEntry>& entries = table.Pages[t];
        page->clearContents();
        page->setRowCount(static_cast<int>(entries.size()));
        for (int r = 0; r < entries.size(); ++r) {
            const TScoreEntry& e = entries[r];
            const QDateTime date = QDateTime::fromString(e.Date, Qt::ISODate);
            const QStringList cells{QString::number(r + 1),   e.Name,
                                    QString::number(e.Score), QString::number(e.Lines),
                                    QString::number(e.Level), date.toString(Qt::ISODate)};
            for (int c = 0; c < cells.size(); ++c) {
                // QTableWidgetItem shows plain text: a name is never read as markup.
                auto* item = new QTableWidgetItem(cells[c]);
                if (c != 1)
                    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
                if (t == gameType && r == highlight) {
                    QFont bold = item->font();
                    bold.setBold(true);
                    item->setFont(bold);
                }
                page->setItem(r, c, item);
            }
        }
        page->resizeColumnsToContents();
        page->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
        page->clearSelection();
    }
    if (gameType >= 0 && gameType < GameTypeCount) {
        FPages->setCurrentIndex(gameType);
        if (highlight >= 0 && highlight < FTables[gameType]->rowCount())
            FTables[gameType]->selectRow(highlight);
    }
}
