#pragma once
// Temporary files and folders for tests, and the settings folder redirected to one of them.
#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// A fresh folder, removed with everything in it when the object goes.
class TTempFolder {
public:
    TTempFolder();
    bool IsValid() const { return Dir.isValid(); }
    QString Path() const { return Dir.path(); }
    QString FilePath(const QString& name) const { return Dir.filePath(name); }
    // Writes `bytes` to `name` in the folder (replacing it) and returns the full path.
    QString Write(const QString& name, const QByteArray& bytes) const;

private:
    QTemporaryDir Dir;
};

// Points the user's configuration folder (and with it the settings file), data folder (the
// player's own themes) and cache folder (thumbnails) at a temporary folder while it lives; the
// previous values come back afterwards.
class TRedirectedSettings {
public:
    TRedirectedSettings();
    ~TRedirectedSettings();
    TRedirectedSettings(const TRedirectedSettings&) = delete;
    TRedirectedSettings& operator=(const TRedirectedSettings&) = delete;

    QString HomePath() const { return Home.Path(); }
    QString SettingsFolder() const { return Home.Path() + QStringLiteral("/Stakkato"); }
    QString UserDataPath() const { return Home.Path() + QStringLiteral("/data"); }
    QString CachePath() const { return Home.Path() + QStringLiteral("/cache"); }

private:
    TTempFolder Home;
    QByteArray Saved;
    bool WasSet;
    QByteArray SavedData;
    bool DataWasSet;
    QByteArray SavedCache;
    bool CacheWasSet;
};
