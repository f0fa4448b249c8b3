/*
 * Works out which files the program opens at start. StartArguments sorts the command line into
 * theme, language, seed and replay; ChooseStartFiles then weighs these against the stored settings
 * and falls back to the default theme in the data folder. A theme that CorrectFile rejects is
 * dropped in favour of the next source.
 */
#include "shell/settings/StartFiles.h"

#include "shell/desktop/ShellUtils.h"
#include "shell/settings/BootFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

// Where an installed program finds its data, relative to its own folder; the build sets it
// from the install folders.
#ifndef STAKKATO_DATA_FROM_BIN
#define STAKKATO_DATA_FROM_BIN "../share/stakkato"
#endif

namespace {
const QString DefaultTheme = QStringLiteral("stakkato.ini");
}

QString DataPathFor(const QString& executableFolder) {
    const QString own = GetPathStr(executableFolder);
    // The default theme's presence marks the folder as the data folder, so that file must stay
    // beside the others.
    if (QFileInfo(own + DefaultTheme).isFile())
        return own;
    return GetPathStr(QDir::cleanPath(own + QStringLiteral(STAKKATO_DATA_FROM_BIN)));
}

QString DataPath() {
    return DataPathFor(QCoreApplication::applicationDirPath());
}

TStartArgs StartArguments(const QStringList& arguments) {
    TStartArgs args;
    QStringList positional;
    bool optionsEnd = false;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        // After this marker a file name may begin with a dash, as in "-- -dark.ini".
        if (!optionsEnd && a == QLatin1String("--")) {
            optionsEnd = true;
            continue;
        }
        // "--seed=42" sets 42; "--seed=x" leaves the seed unset and is still consumed, so it
        // cannot pass for a theme.
        if (!optionsEnd && a.startsWith(QLatin1String("--seed="))) {
            bool ok = false;
            const std::uint32_t seed = a.mid(7).toUInt(&ok);
            if (ok)
                args.Seed = seed;
            continue;
        }
        if (!optionsEnd && a.size() > 1 && a.startsWith(QLatin1Char('-')))
            continue;
        if (args.Replay.isEmpty() &&
            a.endsWith(QLatin1String(".stakkato-replay"), Qt::CaseInsensitive)) {
            args.Replay = a;
            continue;
        }
        positional.append(a);
    }
    // value() yields an empty string when the argument was not given.
    args.Theme = positional.value(0);
    args.Language = positional.value(1);
    return args;
}

TStartFiles ChooseStartFiles(const TStartArgs& args, const TBootSettings& boot,
                             const QString& settingsFolder, const QString& dataPath) {
    TStartFiles files{args.Theme, args.Language, {}, {}};
    if (CorrectFile(files.Theme))
        return files; // the loaders store both as the new defaults
    files.Theme.clear();
    if (boot.Exists) {
        files.Theme = boot.Theme;
        // A bare name is how a theme in the settings folder is stored.
        if (!files.Theme.isEmpty() && !files.Theme.contains(QLatin1Char('/')))
            files.Theme = GetPathStr(settingsFolder) + files.Theme;
        // A usable language from the command line is kept even though its theme was not.
        if (!CorrectFile(files.Language))
            files.Language = boot.Language;
        if (!CorrectFile(files.Theme))
            files.Theme.clear();
    }
    if (files.Theme.isEmpty())
        files.Theme = GetPathStr(dataPath) + DefaultTheme;
    files.LoadedFile = files.Theme;
    files.LangFile = files.Language;
    return files;
}
