#pragma once
// The external tools of the Tools menu and the maker's addresses behind F5 to F8, each kept
// in this one place.
#include <QString>
#include <QStringList>
#include <array>

enum class TToolKind { TextEditor, Paint, Calculator, Magnifier };
constexpr int ToolKindCount = 4;

struct TToolProgram {
    TToolKind Kind;
    const char* MenuName;   // the item's object name
    const char* Caption;    // the item's text
    QStringList Candidates; // program names, the most common first
};
const std::array<TToolProgram, ToolKindCount>& ToolPrograms();

// The full path of the first installed program of that kind on the search path (or on
// `searchPaths` when given); empty when none is installed.
QString FindToolProgram(TToolKind kind, const QStringList& searchPaths = {});

// The maker's pages and mail link, fixed when the program is built.
struct TMakerLinks {
    QString HomePage, GamePage, ContactPage;
    QString MailLink; // "mailto:" + address + "?Subject=" + the program's name
};
const TMakerLinks& MakerLinks();
