// Another program writing the game history, for the tests of two writers and of kills:
//
//   history_writer GO_FILE HISTORY_FILE TAG COUNT
//
// Every copy waits for GO_FILE to exist, so that they start together, then adds COUNT games
// (themes TAG0, TAG1, ...; COUNT 0: without end, until it is killed), each in its own
// transaction, and prints "wrote N" after each one it wrote.
#include "shell/history/HistoryDatabase.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QThread>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 5) {
        std::fputs("usage: history_writer GO_FILE HISTORY_FILE TAG COUNT\n", stderr);
        return 2;
    }
    const QDeadlineTimer start(10000);
    while (!QFileInfo::exists(args[1]) && !start.hasExpired())
        QThread::msleep(1);
    THistoryDatabase history;
    if (!history.Open(args[2])) {
        std::fputs("cannot open the history\n", stderr);
        return 1;
    }
    const int count = args[4].toInt();
    int written = 0;
    for (int i = 0; count == 0 || i < count; ++i) {
        THistoryGame g;
        g.When = QDateTime::currentDateTimeUtc();
        g.DurationMs = 1000 + i;
        g.Mode = static_cast<TGameMode>(i % GameModeCount);
        g.Score = i;
        g.Lines = i % 50;
        g.FiguresDropped = i * 3;
        g.RowsAtOnce = {i % 7, 1, 0, 0, i % 2};
        g.Ending = TGameEnd::NoRoom;
        g.Theme = args[3] + QString::number(i);
        if (history.Add(g)) {
            ++written;
            std::printf("wrote %d\n", written);
            std::fflush(stdout);
        }
    }
    return 0;
}
