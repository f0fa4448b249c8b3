#pragma once
// Which theme and language files the program starts with: from the command line, else from
// the settings file, else the default theme in the program's data folder.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

struct TBootSettings;

// The program's data folder with a trailing "/": the executable's own folder when it holds
// the default theme (the build tree), else ../share/stakkato/ beside it (an installed tree).
QString DataPath();
QString DataPathFor(const QString& executableFolder);

// The theme and language named on the command line (arguments 1 and 2, options left out);
// arguments[0] is the program.
struct TStartArgs {
    QString Theme;
    QString Language;
    // "--seed=N": the games draw their figures from this seed, so a recorded game replays.
    std::optional<std::uint32_t> Seed = std::nullopt;
    // A replay file (.stakkato-replay) among the arguments: it plays once the window is up.
    QString Replay = {};
};
TStartArgs StartArguments(const QStringList& arguments);

struct TStartFiles {
    QString Theme;
    QString Language;
    // What the theme and language loaders compare against before they store a file in the
    // settings file: empty after a usable theme on the command line, so that it and its
    // language become the new defaults; the chosen files otherwise, so nothing is rewritten.
    QString LoadedFile;
    QString LangFile;
};
// boot as read by ReadBootFile; settingsFolder is where a stored bare theme name lies.
TStartFiles ChooseStartFiles(const TStartArgs& args, const TBootSettings& boot,
                             const QString& settingsFolder, const QString& dataPath);
