// A second instance for the tests of files that running instances share: it makes many
// writes of one kind while the test (or another copy of it) makes its own, and after each
// write reads the file back to see whether its own value is still there. A value that is
// gone was overwritten by an instance that had read the file before it was written.
//
//   settings_writer GO_FILE score TYPE FIRST COUNT   high scores FIRST, FIRST + 1, ...
//   settings_writer GO_FILE language TAG COUNT       language files TAG0, TAG1, ...
//   settings_writer GO_FILE key FILE TAG COUNT       keys TAG0=0, TAG1=1, ... into FILE
//
// The settings file is found as the program finds it (XDG_CONFIG_HOME). Every copy waits for
// GO_FILE to exist, so that they start together. Prints "lost N" and ends with 0.
#include "platform/IniFile.h"
#include "platform/SharedIniFile.h"
#include "shell/settings/BootFile.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QThread>
#include <cstdio>

namespace {

int Usage() {
    std::fputs("usage: settings_writer GO_FILE (score TYPE FIRST COUNT | language TAG COUNT | "
               "key FILE TAG COUNT)\n",
               stderr);
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3)
        return Usage();
    const QDeadlineTimer start(10000);
    while (!QFileInfo::exists(args[1]) && !start.hasExpired())
        QThread::msleep(1);

    int lost = 0;
    const QString kind = args[2];
    if (kind == QLatin1String("score") && args.size() == 6) {
        const int type = args[3].toInt(), first = args[4].toInt(), count = args[5].toInt();
        for (int score = first; score < first + count; ++score) {
            int oldScore = score - 1;
            SaveHighScore(type, score, oldScore);
            if (ReadBootFile().HighScoreA[type] < score)
                ++lost;
        }
    } else if (kind == QLatin1String("language") && args.size() == 5) {
        const QString tag = args[3];
        const int count = args[4].toInt();
        for (int i = 0; i < count; ++i) {
            StoreLanguage(tag + QString::number(i));
            if (ReadBootFile().Language != tag + QString::number(i))
                ++lost;
        }
    } else if (kind == QLatin1String("key") && args.size() == 6) {
        const QString file = args[3], tag = args[4];
        const int count = args[5].toInt();
        for (int i = 0; i < count; ++i) {
            UpdateSharedIniFile(file, [&](TMemIniFile& ini) {
                ini.WriteInteger(QStringLiteral("Keys"), tag + QString::number(i), i);
                return true;
            });
        }
        // Keys are never taken back: any missing one was lost, whenever that happened.
        const TMemIniFile ini(file);
        for (int i = 0; i < count; ++i)
            if (ini.ReadInteger(QStringLiteral("Keys"), tag + QString::number(i), -1) != i)
                ++lost;
    } else {
        return Usage();
    }
    std::printf("lost %d\n", lost);
    return 0;
}
