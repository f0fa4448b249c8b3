#pragma once
// Files that a file from outside names (a theme's sound, a language's guide) are looked up
// only inside the folders they belong to: neither an absolute name, nor "..", nor a symbolic
// link may lead a theme or language file to any other file on the system.
#include <QString>

// The canonical path of the regular file `name` names relative to `folder` when that file,
// with every symbolic link on the way followed, lies inside the folder (itself resolved the
// same way); empty for an absolute name, a missing file, a folder, or a file outside.
QString FileInFolder(const QString& folder, const QString& name);
