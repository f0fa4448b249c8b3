/*
 * Turns a package file into an installed theme folder and names themes and packages by their
 * files. InstallThemePackage reads the bytes once, has them checked and unpacked into a temporary
 * folder, tests the theme.ini there, and gets the folder name from InstallName. An old theme of
 * that name is then renamed aside before the new folder is renamed to its place. Returning early
 * leaves the clean-up to the destructors of the temporary folders.
 */
#include "shell/themes/ThemeInstall.h"

#include "platform/IniFile.h"
#include "shell/themes/ThemePreview.h"
#include "theme/ThemeReader.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <optional>

namespace {

constexpr int MaxNameLength = 64;

// Stamps the outcome on a copy of what was gathered so far, so that a refusal carries its Check
// and a kept theme its Name.
TInstallResult Outcome(TInstallOutcome outcome, TInstallResult result = {}) {
    result.Outcome = outcome;
    return result;
}

} // namespace

QString InstallName(const QString& manifestName, const QString& packageFile) {
    // The manifest's name is tried first; the package file's name follows when nothing of the
    // first is left, as with "///".
    for (const QString& wanted : {manifestName, QFileInfo(packageFile).completeBaseName()}) {
        QString name;
        for (const QChar c : wanted)
            if (c.unicode() >= 0x20 && c.unicode() != 0x7f && c != u'/' && c != u'\\')
                name += c;
        name = name.trimmed();
        while (name.startsWith(u'.'))
            name.remove(0, 1);
        // The cut can fall just after a space, hence the second trim.
        name = name.left(MaxNameLength).trimmed();
        if (!name.isEmpty())
            return name;
    }
    return QStringLiteral("Theme");
}

QString ThemeNameOf(const QString& themeFile) {
    const QFileInfo info(themeFile);
    // "themes/Sea/theme.ini" gives "Sea", as does "themes/Sea.ini"; a theme.ini in the root folder
    // has no folder name to show and gives "theme".
    if (info.fileName().compare(QLatin1String(PackageThemeEntry), Qt::CaseInsensitive) == 0 &&
        !info.dir().dirName().isEmpty())
        return info.dir().dirName();
    return info.completeBaseName();
}

bool IsThemePackageFile(const QString& file) {
    return QFileInfo(file).suffix().compare(QLatin1String(PackageSuffix), Qt::CaseInsensitive) == 0;
}

TInstallResult InstallThemePackage(const QString& packageFile, const QString& themesFolder,
                                   const std::function<bool(const QString& name)>& mayReplace) {
    TInstallResult result;
    QByteArray bytes;
    if (!ReadPackageFile(packageFile, bytes)) {
        result.Check.Fault = TPackageFault::Unreadable;
        return Outcome(TInstallOutcome::Refused, result);
    }
    result.Check = CheckThemePackage(bytes);
    if (!result.Check.Passed())
        return Outcome(TInstallOutcome::Refused, result);

    // Unpacked beside the destination, so that the last step is a rename on one file system.
    const QDir themes(themesFolder);
    // An empty folder name would make QDir mean the current folder, so it fails before anything is
    // made.
    if (themesFolder.isEmpty() || !QDir().mkpath(themesFolder))
        return Outcome(TInstallOutcome::Failed, result);
    QTemporaryDir unpacked(themes.filePath(QStringLiteral(".install-XXXXXX")));
    if (!unpacked.isValid())
        return Outcome(TInstallOutcome::Failed, result);
    // Checked already: what fails now is the writing (a full disk), not the package.
    if (!UnpackThemePackage(bytes, unpacked.path()).Passed())
        return Outcome(TInstallOutcome::Failed, result);
    // Checked as a theme once unpacked: a theme.ini the game cannot read is no theme.
    const QString themeIni = QDir(unpacked.path()).filePath(QString::fromLatin1(PackageThemeEntry));
    if (!ReadableTheme(themeIni)) {
        result.Check.Fault = TPackageFault::NoTheme;
        result.Check.Entry = QString::fromLatin1(PackageThemeEntry);
        return Outcome(TInstallOutcome::Refused, result);
    }
    const TMemIniFile manifest(
        QDir(unpacked.path()).filePath(QString::fromLatin1(PackageManifestEntry)),
        MaxThemeFileSize);
    // A manifest without a name yields the empty default, which makes InstallName turn to the
    // package file's name.
    result.Name = InstallName(
        manifest.ReadString(QStringLiteral("Package"), QStringLiteral("Name"), QString()),
        packageFile);

    const QString destination = themes.filePath(result.Name);
    // A link under the name is left alone: removing through it could reach other files.
    if (QFileInfo(destination).isSymLink())
        return Outcome(TInstallOutcome::Failed, result);
    // The old theme steps aside first and goes (with this folder) once the new one is in place.
    std::optional<QTemporaryDir> replaced;
    if (QFileInfo::exists(destination)) {
        // Without a callback nobody can agree, so the installed theme stays.
        if (!mayReplace || !mayReplace(result.Name))
            return Outcome(TInstallOutcome::Kept, result);
        // The temporary folder serves to find a free name: it is removed at once so that the old
        // theme can be renamed to that path, which the destructor of `replaced` deletes later.
        replaced.emplace(themes.filePath(QStringLiteral(".replaced-XXXXXX")));
        if (!replaced->isValid() || !QDir().rmdir(replaced->path()) ||
            !QDir().rename(destination, replaced->path()))
            return Outcome(TInstallOutcome::Failed, result);
    }
    if (!QDir().rename(unpacked.path(), destination)) {
        if (replaced)
            QDir().rename(replaced->path(), destination);
        return Outcome(TInstallOutcome::Failed, result);
    }
    // The folder has moved to the destination, so nothing is left at the temporary path for the
    // destructor to remove.
    unpacked.setAutoRemove(false);
    result.ThemeFile = QDir(destination).filePath(QString::fromLatin1(PackageThemeEntry));
    return Outcome(TInstallOutcome::Installed, result);
}
