#pragma once
// The player's own themes: the folder "Stakkato/Themes" below the user's data folder
// (~/.local/share by default). Saving a theme starts there, and the Theme menu lists it: the
// installed data folder is read-only for users.
#include <QString>

// The folder with a trailing "/"; empty when the system names no data folder. With
// createFolder it is made when missing.
QString UserThemeFolder(bool createFolder);
