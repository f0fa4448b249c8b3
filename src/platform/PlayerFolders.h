#pragma once
// The player's own folders below the user's data folder (~/.local/share/Stakkato/...): the
// installed data folder is read-only for users, and a dialog that starts in the working
// folder leaves the player's files wherever the program happened to be started.
#include <QString>

// "Stakkato/<name>/" below the user's data folder, with a trailing "/"; empty when the system
// names no data folder. With createFolder it is made when missing.
QString PlayerDataFolder(const QString& name, bool createFolder);

// A new, empty file "<base>.<extension>" in `folder`, else "<base> 2.<extension>", "<base>
// 3.<extension>", ...: made exclusively, so no existing file is ever replaced and two running
// programs never take the same name. Empty when none could be made.
QString NewFreeFile(const QString& folder, const QString& base, const QString& extension);
