#include "shell/settings/BootFile.h"

#include "platform/IniFile.h"
#include "platform/SharedIniFile.h"
#include "shell/desktop/ShellUtils.h"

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
int Reads = 0;

void TellReadFailure(const QString& path) {
    if (ReadFailureTold || !ReadFailureNotifier())
        return;
    ReadFailureTold = true;
    ReadFailureNotifier()(path);
}

// Reads, changes and writes the settings file under its lock, so that instances running side
// by side keep each other's keys; failures are ignored by design: settings are a convenience,
// never a reason to stop the game. A file that could not be read is left alone. `change`
// returns whether there is anything to write.
void UpdateBootFile(const std::function<bool(TMemIniFile&)>& change) {
    const QString path = GetBootFile(true);
    if (path.isEmpty())
        return;
    if (UpdateSharedIniFile(path, change, MaxSettingsFileSize) == TSharedIniUpdate::NotRead)
        TellReadFailure(path);
}

// The settings file as it is now, at most MaxSettingsFileSize of it.
TMemIniFile ReadSettings(const QString& path) {
    ++Reads;
    return TMemIniFile(path, MaxSettingsFileSize);
}

// The high score of a game type as stored: the built-in floor when the record is missing or
// damaged, and never above MaxHighScore.
int StoredHighScore(const TMemIniFile& ini, int gameType) {
    const int floor = HighScoreFloorA[gameType];
    qint64 record = 0;
    const int score =
        TMemIniFile::ParseInt64(ini.ReadString(Section, HighScoreKey(gameType), {}), record)
            ? Int64ToScore(record, floor)
            : floor;
    return std::clamp(score, floor, MaxHighScore);
}

// File names go into the settings file as they are, except those an INI value cannot hold
// as they are: with a line break (it would end the value), with spaces at either end (values
// are trimmed) or beginning with a double quote (it would read as quoted). Those are stored
// in double quotes, with backslash, line feed and carriage return written \\, \n and \r.
QString StoredName(const QString& name) {
    const bool plain = !name.contains(QLatin1Char('\n')) && !name.contains(QLatin1Char('\r')) &&
                       name.trimmed().size() == name.size() && !name.startsWith(QLatin1Char('"'));
    if (plain)
        return name;
    QString quoted = QStringLiteral("\"");
    for (const QChar c : name) {
        if (c == u'\\')
            quoted += QStringLiteral("\\\\");
        else if (c == u'\n')
            quoted += QStringLiteral("\\n");
        else if (c == u'\r')
            quoted += QStringLiteral("\\r");
        else
            quoted += c;
    }
    return quoted + QLatin1Char('"');
}

QString NameFromStored(const QString& value) {
    if (value.size() < 2 || !value.startsWith(QLatin1Char('"')) ||
        !value.endsWith(QLatin1Char('"')))
        return value;
    const QStringView inner = QStringView(value).sliced(1, value.size() - 2);
    QString name;
    for (qsizetype i = 0; i < inner.size(); ++i) {
        const QChar next = i + 1 < inner.size() ? inner[i + 1] : QChar();
        if (inner[i] == u'\\' && (next == u'\\' || next == u'n' || next == u'r')) {
            name += next == u'n' ? QChar(u'\n') : next == u'r' ? QChar(u'\r') : next;
            ++i;
        } else {
            name += inner[i];
        }
    }
    return name;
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
    const TMemIniFile ini = ReadSettings(path);
    if (ini.ReadFailed()) {
        boot.ReadFailed = true;
        TellReadFailure(path);
        return boot;
    }
    for (int t = 0; t < GameTypeCount; ++t)
        boot.HighScoreA[t] = StoredHighScore(ini, t);
    boot.Theme = NameFromStored(ini.ReadString(Section, QStringLiteral("Theme"), {}));
    boot.Language = NameFromStored(ini.ReadString(Section, QStringLiteral("Language"), {}));
    boot.Tools = ini.ReadBool(Section, QStringLiteral("Tools"), true);
    return boot;
}

int BootFileReads() {
    return Reads;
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
        // Another instance may have stored a higher score since this one started: a stored
        // high score is only ever raised.
        if (StoredHighScore(ini, gameType) >= highScore)
            return false;
        ini.WriteString(Section, HighScoreKey(gameType), QString::number(ScoreToInt64(highScore)));
        return true;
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
        ini.WriteString(Section, QStringLiteral("Theme"), StoredName(stored));
        ini.WriteBool(Section, QStringLiteral("Tools"), tools);
        return true;
    });
}

void StoreLanguage(const QString& languageFile) {
    UpdateBootFile([&](TMemIniFile& ini) {
        ini.WriteString(Section, QStringLiteral("Language"), StoredName(languageFile));
        return true;
    });
}

bool ReadBootSections(const std::function<void(const TMemIniFile& ini)>& read) {
    const QString path = GetBootFile(false);
    if (path.isEmpty() || !QFileInfo::exists(path))
        return false;
    const TMemIniFile ini = ReadSettings(path);
    if (ini.ReadFailed()) {
        TellReadFailure(path);
        return false;
    }
    read(ini);
    return true;
}

void UpdateBootSections(const std::function<void(TMemIniFile& ini)>& change) {
    UpdateBootFile([&](TMemIniFile& ini) {
        change(ini);
        return true;
    });
}
