#include "shell/BootFile.h"

#include "platform/IniFile.h"
#include "shell/ShellUtils.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <algorithm>

namespace {

const QString Section = QStringLiteral("Boot");

QString HighScoreKey(int gameType) {
    return QStringLiteral("HighScore%1").arg(gameType + 1);
}

TBootReadFailure& ReadFailureNotifier() {
    static TBootReadFailure notifier;
    return notifier;
}
bool ReadFailureTold = false;

void TellReadFailure(const QString& path) {
    if (ReadFailureTold || !ReadFailureNotifier())
        return;
    ReadFailureTold = true;
    ReadFailureNotifier()(path);
}

// Opens the settings file for writing, lets change fill it and writes it; failures are
// ignored by design: settings are a convenience, never a reason to stop the game. A file
// that could not be read is left alone.
template <typename Change> void UpdateBootFile(Change change) {
    const QString path = GetBootFile(true);
    if (path.isEmpty())
        return;
    TMemIniFile ini(path);
    if (ini.ReadFailed()) {
        TellReadFailure(path);
        return;
    }
    change(ini);
    ini.UpdateFile();
}

} // namespace

QString BootFolder() {
    // Asked every time: tests point XDG_CONFIG_HOME elsewhere while running.
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    // Without a configuration folder the settings would land wherever the program was started.
    if (config.isEmpty() || QDir::isRelativePath(config))
        return {};
    return GetPathStr(GetPathStr(config) + QStringLiteral("Stakkato"));
}

QString GetBootFile(bool createFolder) {
    const QString folder = BootFolder();
    if (folder.isEmpty())
        return {};
    if (createFolder)
        QDir().mkpath(folder); // the configuration folder itself may be missing on a new account
    return folder + QStringLiteral("boot.ini");
}

TBootSettings ReadBootFile() {
    TBootSettings boot;
    const QString path = GetBootFile(false);
    if (path.isEmpty() || !QFileInfo::exists(path))
        return boot;
    boot.Exists = true;
    const TMemIniFile ini(path);
    if (ini.ReadFailed()) {
        boot.ReadFailed = true;
        TellReadFailure(path);
        return boot;
    }
    for (int t = 0; t < GameTypeCount; ++t) {
        const int floor = HighScoreFloorA[t];
        qint64 record = 0;
        const int score =
            TMemIniFile::ParseInt64(ini.ReadString(Section, HighScoreKey(t), {}), record)
                ? Int64ToScore(record, floor)
                : floor;
        boot.HighScoreA[t] = std::clamp(score, floor, MaxHighScore);
    }
    boot.Theme = ini.ReadString(Section, QStringLiteral("Theme"), {});
    boot.Language = ini.ReadString(Section, QStringLiteral("Language"), {});
    boot.Tools = ini.ReadBool(Section, QStringLiteral("Tools"), true);
    return boot;
}

void SetBootReadFailureNotifier(TBootReadFailure notifier) {
    ReadFailureNotifier() = std::move(notifier);
    ReadFailureTold = false;
}

bool SaveHighScore(int gameType, int highScore, int& oldScore) {
    if (oldScore >= highScore)
        return false;
    oldScore = highScore; // a failed write is not tried again until the score rises further
    if (gameType < 0 || gameType > 2)
        return true;
    UpdateBootFile([&](TMemIniFile& ini) {
        ini.WriteString(Section, HighScoreKey(gameType), QString::number(ScoreToInt64(highScore)));
    });
    return true;
}

void StoreTheme(const QString& themeFile, bool tools) {
    const QFileInfo theme(themeFile);
    QString stored = QDir::cleanPath(theme.absoluteFilePath());
    const QString folder = BootFolder();
    // A bare name is stored only when it leads back to this very file: folders are compared
    // without regard to case, but on a case-sensitive file system "STAKKATO" is another folder.
    if (!folder.isEmpty() && QDir::cleanPath(theme.absolutePath())
                                     .compare(QDir::cleanPath(folder), Qt::CaseInsensitive) == 0) {
        const QFileInfo bare(folder + theme.fileName());
        if (bare.exists() && bare.canonicalFilePath() == theme.canonicalFilePath())
            stored = theme.fileName();
    }
    UpdateBootFile([&](TMemIniFile& ini) {
        ini.WriteString(Section, QStringLiteral("Theme"), stored);
        ini.WriteBool(Section, QStringLiteral("Tools"), tools);
    });
}

void StoreLanguage(const QString& languageFile) {
    UpdateBootFile([&](TMemIniFile& ini) {
        ini.WriteString(Section, QStringLiteral("Language"), languageFile);
    });
}

namespace {
const QString WindowSection = QStringLiteral("Window");
} // namespace

TWindowState ReadWindowState() {
    TWindowState state;
    const QString path = GetBootFile(false);
    if (path.isEmpty() || !QFileInfo::exists(path))
        return state;
    const TMemIniFile ini(path);
    if (ini.ReadFailed())
        return state;
    state.Maximized = ini.ReadBool(WindowSection, QStringLiteral("Maximized"), false);
    state.FullScreen = ini.ReadBool(WindowSection, QStringLiteral("FullScreen"), false);
    return state;
}

void StoreWindowState(const TWindowState& state) {
    UpdateBootFile([&](TMemIniFile& ini) {
        ini.WriteBool(WindowSection, QStringLiteral("Maximized"), state.Maximized);
        ini.WriteBool(WindowSection, QStringLiteral("FullScreen"), state.FullScreen);
    });
}
