/*
 * Carries the player's choices between TPlayerSettings and the keys of the settings file. Reading
 * makes one pass over a single opened file, starting from the defaults and replacing them with
 * what it finds, clamped or defaulted where a value is unusable. Each store function hands a small
 * change to UpdateBootSections, which rereads the file under its lock before applying it, so keys
 * not named in that change survive. Nothing is cached here: a stored value shows up in a
 * TPlayerSettings only at the next read.
 */
#include "shell/settings/PlayerSettings.h"

#include "platform/IniFile.h"
#include "shell/keys/FixedKeys.h"
#include "shell/settings/BootFile.h"

#include <algorithm>

namespace {

// The same section holds the high scores, theme and language written by BootFile.cpp, so key names
// here must stay distinct from those.
const QString BootSection = QStringLiteral("Boot");
const QString KeysSection = QStringLiteral("Keys");
const QString OptionsSection = QStringLiteral("Options");
const QString LandingShadowKey = QStringLiteral("LandingShadow");
const QString WindowSection = QStringLiteral("Window");
const QString HandlingSection = QStringLiteral("Handling");

// The [Handling] keys and where each value lives.
struct THandlingKey {
    const char* Name;
    // A pointer to member lets reading and storing walk the same table, so an entry added there is
    // covered by both.
    int THandling::*Value;
};
constexpr THandlingKey HandlingKeys[] = {
    {"ShiftDelay", &THandling::ShiftDelay},
    {"ShiftRepeat", &THandling::ShiftRepeat},
    {"FallFast", &THandling::FallFast},
};

} // namespace

TPlayerSettings ReadPlayerSettings() {
    TPlayerSettings settings;
    // The result can be ignored: when the file is missing or unreadable the callback does not run,
    // and settings still holds its defaults.
    ReadBootSections([&](const TMemIniFile& ini) {
        settings.LandingShadow = ini.ReadBool(OptionsSection, LandingShadowKey, false);
        // A missing key is passed on as nullopt and a present but empty one as an empty string, so
        // ReadKeyTable can tell the two apart. The second callback reports combinations that
        // already have a fixed owner.
        settings.Keys = ReadKeyTable(
            [&](const QString& key) -> std::optional<QString> {
                if (!ini.ValueExists(KeysSection, key))
                    return std::nullopt;
                return ini.ReadString(KeysSection, key, {});
            },
            [](QKeyCombination key) { return FixedKeyOwner(key).has_value(); });
        settings.Name = ini.ReadString(BootSection, QStringLiteral("PlayerName"), {});
        settings.Sound = ini.ReadBool(BootSection, QStringLiteral("Sound"), true);
        // A stored 150 becomes 100 and -5 becomes 0.
        settings.Volume = std::clamp(
            ini.ReadInteger(BootSection, QStringLiteral("Volume"), DefaultVolume), 0, 100);
        settings.Window.Maximized = ini.ReadBool(WindowSection, QStringLiteral("Maximized"), false);
        settings.Window.FullScreen =
            ini.ReadBool(WindowSection, QStringLiteral("FullScreen"), false);
        settings.Access = AccessOptionsIn(ini);
        // A value that is no number keeps the default; one out of range is clamped.
        for (const THandlingKey& key : HandlingKeys)
            settings.Handling.*key.Value = ini.ReadInteger(HandlingSection, QLatin1String(key.Name),
                                                           settings.Handling.*key.Value);
        // Runs after the loop because it takes the whole structure, with every field already read.
        settings.Handling = ClampedHandling(settings.Handling);
        settings.Mode = GameModeFromName(ini.ReadString(OptionsSection, QStringLiteral("Mode"), {}))
                            .value_or(TGameMode::Classic);
        // The lower bound is 1, so a stored 0 is read as 1.
        settings.ReplayLimit = std::clamp(
            ini.ReadInteger(OptionsSection, QStringLiteral("ReplayLimit"), DefaultReplayLimit), 1,
            MaxReplayLimit);
    });
    return settings;
}

void StoreLandingShadow(bool on) {
    UpdateBootSections(
        [&](TMemIniFile& ini) { ini.WriteBool(OptionsSection, LandingShadowKey, on); });
}

void StoreKeys(const TKeyMap& keys) {
    UpdateBootSections([&](TMemIniFile& ini) {
        for (int i = 0; i < GameActionCount; ++i)
            ini.WriteString(KeysSection, ActionKeyName(ActionAt(i)), keys.ValueText(ActionAt(i)));
    });
}

void StorePlayerName(const QString& name) {
    UpdateBootSections([&](TMemIniFile& ini) {
        ini.WriteString(BootSection, QStringLiteral("PlayerName"), name);
    });
}

void StoreSound(bool on) {
    UpdateBootSections(
        [&](TMemIniFile& ini) { ini.WriteBool(BootSection, QStringLiteral("Sound"), on); });
}

void StoreWindowState(const TWindowState& state) {
    // Both flags go into one locked update, so another instance's write cannot land between them.
    UpdateBootSections([&](TMemIniFile& ini) {
        ini.WriteBool(WindowSection, QStringLiteral("Maximized"), state.Maximized);
        ini.WriteBool(WindowSection, QStringLiteral("FullScreen"), state.FullScreen);
    });
}

void StoreHandling(const THandling& handling) {
    // Clamped before writing, so the file holds values within the ranges that reading applies too.
    const THandling clamped = ClampedHandling(handling);
    UpdateBootSections([&](TMemIniFile& ini) {
        for (const THandlingKey& key : HandlingKeys)
            ini.WriteInteger(HandlingSection, QLatin1String(key.Name), clamped.*key.Value);
    });
}

void StoreMode(TGameMode mode) {
    UpdateBootSections([&](TMemIniFile& ini) {
        ini.WriteString(OptionsSection, QStringLiteral("Mode"), GameModeName(mode));
    });
}
