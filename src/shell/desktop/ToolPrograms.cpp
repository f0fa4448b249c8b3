/*
 * Supplies the tool programs the shell can start and the maker's links. FindToolProgram walks one
 * kind's candidates through the table and returns the first one installed, so the order of names
 * is the order of preference. Both tables are built on first use and shared afterwards by
 * reference.
 */
#include "shell/desktop/ToolPrograms.h"

#include "theme/ThemeGame.h"

#include <QStandardPaths>

#ifndef STAKKATO_HOME_URL
// The build can define its own value for this and the macros below; these apply only when it does
// not.
#define STAKKATO_HOME_URL "https://stakkato.example.org/"
#endif
#ifndef STAKKATO_GAME_URL
#define STAKKATO_GAME_URL "https://stakkato.example.org/game/"
#endif
#ifndef STAKKATO_CONTACT_URL
#define STAKKATO_CONTACT_URL "https://stakkato.example.org/contact/"
#endif
#ifndef STAKKATO_MAIL_ADDRESS
#define STAKKATO_MAIL_ADDRESS "stakkato@example.org"
#endif

const std::array<TToolProgram, ToolKindCount>& ToolPrograms() {
    static const std::array<TToolProgram, ToolKindCount> programs{{
        {TToolKind::TextEditor,
         "notepadMI",
         "Text editor",
         {"gnome-text-editor", "gedit", "kate", "kwrite", "mousepad", "pluma", "xed", "featherpad",
          "leafpad", "xedit"}},
        {TToolKind::Paint,
         "MSPaintMI",
         "Paint",
         {"kolourpaint", "pinta", "drawing", "mtpaint", "gimp", "krita"}},
        {TToolKind::Calculator,
         "CalcMI",
         "Calculator",
         {"gnome-calculator", "kcalc", "galculator", "mate-calc", "qalculate-gtk", "xcalc"}},
        {TToolKind::Magnifier, "MagnifyMI", "Magnifier", {"kmag", "magnus", "xzoom", "xmag"}},
    }};
    return programs;
}

QString FindToolProgram(TToolKind kind, const QStringList& searchPaths) {
    // The kind's number is the index, so the rows must stand in the order of the TToolKind values,
    // or a search would look for another kind's programs.
    for (const QString& name : ToolPrograms()[static_cast<int>(kind)].Candidates) {
        // With an empty searchPaths, Qt searches the PATH of the environment.
        const QString path = QStandardPaths::findExecutable(name, searchPaths);
        if (!path.isEmpty())
            return path;
    }
    return {};
}

const TMakerLinks& MakerLinks() {
    static const TMakerLinks links{
        QStringLiteral(STAKKATO_HOME_URL), QStringLiteral(STAKKATO_GAME_URL),
        QStringLiteral(STAKKATO_CONTACT_URL),
        QStringLiteral("mailto:") + QStringLiteral(STAKKATO_MAIL_ADDRESS) +
            QStringLiteral("?Subject=") + QString::fromLatin1(AppName)};
    return links;
}
