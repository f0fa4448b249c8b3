/*
 * Names the player's theme folder by passing "Themes" to PlayerDataFolder.
 */
#include "shell/settings/UserThemes.h"

#include "platform/PlayerFolders.h"

QString UserThemeFolder(bool createFolder) {
    return PlayerDataFolder(QStringLiteral("Themes"), createFolder);
}
