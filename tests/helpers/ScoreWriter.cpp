// A second instance for the score table's merge test: it adds COUNT entries named TAG0,
// TAG1, ... with scores FIRST, FIRST + 1, ... to the score file, as a game's end does.
//
//   score_writer GO_FILE SCORE_FILE TAG FIRST COUNT
//
// Every copy waits for GO_FILE to exist, so that they start together. Prints "stored N".
#include "shell/play/ScoreTable.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QThread>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 6) {
        std::fputs("usage: score_writer GO_FILE SCORE_FILE TAG FIRST COUNT\n", stderr);
        return 2;
    }
    const QDeadlineTimer start(10000);
    while (!QFileInfo::exists(args[1]) && !start.hasExpired())
        QThread::msleep(1);
    const int first = args[4].toInt(), count = args[5].toInt();
    int stored = 0;
    for (int i = 0; i < count; ++i) {
        TScoreEntry e;
        e.Name = args[3] + QString::number(i);
        e.Score = first + i;
        e.Lines = i;
        e.Level = 1;
        e.Date = QStringLiteral("2026-01-01T00:00:00");
        e.GameType = 0;
        stored += AddScore(args[2], e).Stored;
    }
    std::printf("stored %d\n", stored);
    return 0;
}
