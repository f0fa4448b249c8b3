/*
 * Puts the player's questions and messages around the functions that write, install and copy theme
 * files. ManifestFor builds a manifest of the kind Share writes into the chosen package.
 * AskAndInstall picks a file and hands it to Install, which reports its outcome through the
 * callbacks. PrepareSave comes before a save, and its result decides whether that save may go on.
 * A callback may be left unset: each is tested before it is called.
 */
#include "shell/themes/ThemeSharing.h"

#include "platform/IniFile.h"
#include "shell/desktop/DesktopHost.h"
#include "shell/settings/UserThemes.h"
#include "shell/texts/ShellTexts.h"
#include "shell/themes/SavedThemeFiles.h"
#include "shell/themes/ThemeInstall.h"
#include "theme/ThemeReader.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

TPackageManifest ManifestFor(const QString& themeFile, const TThemeValues& theme,
                             const QString& author) {
    const QFileInfo info(themeFile);
    const bool installed =
        info.fileName().compare(QLatin1String(PackageThemeEntry), Qt::CaseInsensitive) == 0;
    TPackageManifest manifest;
    manifest.Name = ThemeNameOf(themeFile);
    manifest.Author = author;
    const TMemIniFile beside(info.dir().filePath(QString::fromLatin1(PackageManifestEntry)),
                             MaxThemeFileSize);
    // Only a file named theme.ini, in any letter case, takes values from the manifest beside it.
    // The name and author set above serve as defaults, so a key the manifest lacks leaves them as
    // they are.
    if (installed) {
        const QString section = QStringLiteral("Package");
        manifest.Name = beside.ReadString(section, QStringLiteral("Name"), manifest.Name);
        manifest.Author = beside.ReadString(section, QStringLiteral("Author"), manifest.Author);
        manifest.Licence = beside.ReadString(section, QStringLiteral("Licence"), QString());
    }
    manifest.Version = QStringLiteral(STAKKATO_VERSION);
    manifest.CellSize = theme.Look.FigureSize;
    manifest.GameType = theme.GameType;
    return manifest;
}

bool TThemeSharing::Share(const TThemeSource& source, const TPackageManifest& manifest,
                          TDesktopHost& desktop, QWidget* owner) {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString file = desktop.AskSavePackage(
        owner, folder, ShellText("ThemePackage", "ShareTitle"),
        InstallName(manifest.Name, QString()) + u'.' + QLatin1String(PackageSuffix));
    if (file.isEmpty())
        return false;
    if (WriteThemePackage(source, manifest, file))
        return true;
    if (Notify)
        Notify(ShellText("ThemePackage", "NotShared").arg(QDir::toNativeSeparators(file)));
    return false;
}

bool TThemeSharing::Install(const QString& packageFile, TDesktopHost& desktop, QWidget* owner) {
    const QString folder = UserThemeFolder(true);
    const TInstallResult result =
        InstallThemePackage(packageFile, folder, [&](const QString& name) {
            return desktop.AskYesNo(owner, ShellText("ThemePackage", "Replace").arg(name));
        });
    switch (result.Outcome) {
    case TInstallOutcome::Installed:
        break;
    case TInstallOutcome::Kept:
        return false;
    case TInstallOutcome::Refused:
        if (Notify)
            Notify(PackageRefusalText(packageFile, result.Check));
        return false;
    case TInstallOutcome::Failed:
        if (Notify)
            Notify(
                ShellText("ThemePackage", "NotInstalled")
                    .arg(QDir::toNativeSeparators(packageFile), QDir::toNativeSeparators(folder)));
        return false;
    }
    // Told before the question is asked, so the new theme is listed even when the player declines
    // to start it; the result is true either way.
    if (OnInstalled)
        OnInstalled(result.ThemeFile, result.Name);
    if (desktop.AskYesNo(owner, ShellText("ThemePackage", "Installed").arg(result.Name)) && OnStart)
        OnStart(result.ThemeFile);
    return true;
}

bool TThemeSharing::AskAndInstall(TDesktopHost& desktop, QWidget* owner) {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString file =
        desktop.AskOpenPackage(owner, folder, ShellText("ThemePackage", "InstallTitle"), false);
    return !file.isEmpty() && Install(file, desktop, owner);
}

bool TThemeSharing::PrepareSave(const TThemeSource& source, const QString& themeFile,
                                TDesktopHost& desktop, QWidget* owner,
                                std::optional<TThemeValues>& names) {
    const QString folder = QFileInfo(themeFile).absolutePath();
    const QString own = QFileInfo(UserThemeFolder(false)).canonicalFilePath();
    const QString target = QFileInfo(folder).canonicalFilePath();
    // Canonical paths have their links resolved and are empty when the folder does not exist. The
    // added slashes make whole folder names compare: with own as /a/themes, the target
    // /a/themes-old is outside, while /a/themes itself and /a/themes/x are inside.
    if (own.isEmpty() || target.isEmpty() || !(target + u'/').startsWith(own + u'/'))
        return true;
    TSavedThemeFiles plan = PlanSavedThemeFiles(source, folder, false);
    // The first plan, made with false, supplies the count for the question. On yes the plan is
    // made anew with true and its files are copied; on no the first plan stands and its names are
    // used.
    if (plan.Elsewhere > 0 &&
        desktop.AskYesNo(owner, ShellText("ThemePackage", "CopyPictures").arg(plan.Elsewhere))) {
        plan = PlanSavedThemeFiles(source, folder, true);
        if (!CopySavedThemeFiles(plan, folder)) {
            if (Notify)
                Notify(ShellText("MessageBoxes", "ThemeNotSaved")
                           .arg(QDir::toNativeSeparators(themeFile)));
            return false;
        }
    }
    // Reached only once any copying has succeeded, so a failure leaves names as the caller passed
    // it.
    names = plan.Theme;
    return true;
}
