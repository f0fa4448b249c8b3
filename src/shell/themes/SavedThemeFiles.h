#pragma once
// The files of a theme saved into a folder, named so that the theme can move with its folder:
// a file that lies in the folder is named relative to it (its "Pictures" folder first), and a
// file from elsewhere is either copied beside the theme (pictures into "Pictures", the
// background folder's pictures into "Pictures/Backgrounds", sounds into "Sounds") or named by
// its full path.
#include "shell/themes/ThemeExport.h"

#include <QString>
#include <vector>

struct TSavedThemeFiles {
    TThemeValues Theme;              // the names as the saved theme holds them
    std::vector<TPackedFile> Copies; // files from elsewhere, Entry relative to the folder
    int Elsewhere = 0;               // files the theme uses from outside the folder
};

// The names for a theme saved into `folder`; with `copy` the files from elsewhere are planned
// as copies under names that no file in the folder has yet.
TSavedThemeFiles PlanSavedThemeFiles(const TThemeSource& source, const QString& folder, bool copy);

// Copies the planned files into the folder, never over a file; false when one could not be
// copied (those copied before stay).
bool CopySavedThemeFiles(const TSavedThemeFiles& plan, const QString& folder);

// Puts the file names of `from` (pictures, picture folder, background, texture, sounds) into
// `into`.
void UseSavedThemeNames(TThemeValues& into, const TThemeValues& from);
