/*
 * Reads and writes the player's name and sound settings in the "Boot" section of the settings
 * file. Reading keeps the defaults of TPlayerSettings when there is no file or it cannot be read;
 * storing goes through Update, one key at a time.
 */
#include "shell/BootPlayer.h"

#include "platform/IniFile.h"
#include "platform/SharedIniFile.h"
#include "shell/BootFile.h"

#include <QFileInfo>
#include <algorithm>

namespace {

const QString Section = QStringLiteral("Boot");

// Without a configuration folder the path is empty and the change is dropped silently.
void Update(const std::function<void(TMemIniFile&)>& change) {
    const QString path = GetBootFile(true);
    if (path.isEmpty())
        return;
    UpdateSharedIniFile(path, [&](TMemIniFile& ini) {
        change(ini);
        return true;
    });
}

} // namespace

TPlayerSettings ReadPlayerSettings() {
    TPlayerSettings player;
    const QString path = GetBootFile(false);
    if (path.isEmpty() || !QFileInfo::exists(path))
        return player;
    const TMemIniFile ini(path);
    if (ini.ReadFailed())
        return player;
    player.Name = ini.ReadString(Section, QStringLiteral("PlayerName"), {});
    player.Sound = ini.ReadBool(Section, QStringLiteral("Sound"), true);
    // A volume edited by hand is held in range: 250 reads as 100 and -5 as 0.
    player.Volume =
        std::clamp(ini.ReadInteger(Section, QStringLiteral("Volume"), DefaultVolume), 0, 100);
    return player;
}

void StorePlayerName(const QString& name) {
    Update([&](TMemIniFile& ini) { ini.WriteString(Section, QStringLiteral("PlayerName"), name); });
}

void StoreSound(bool on) {
    Update([&](TMemIniFile& ini) { ini.WriteBool(Section, QStringLiteral("Sound"), on); });
}
