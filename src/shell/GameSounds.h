#pragma once
// The sounds of play: which sound an engine report makes, and the player that plays them.
// The player is an interface so that tests record what would be heard; the real one plays
// preloaded sound effects and stays silent, without a message or a wait, where there is no
// sound device.
#include "game/GameEvents.h"
#include "theme/ThemeMessages.h"

#include <QString>
#include <array>
#include <memory>
#include <optional>

// The sound of a report; nothing for reports that make none (a new game).
std::optional<TSoundKind> SoundOf(const TGameEvent& event);

class TSoundPlayer {
public:
    virtual ~TSoundPlayer() = default;
    // The files of the sounds, in the order of SoundKeys; loaded before the first use.
    virtual void Load(const std::array<QString, SoundCount>& files) = 0;
    virtual void Play(TSoundKind kind) = 0;
    virtual void SetVolume(int percent) = 0;
    // Whether sounds can be heard at all (a sound device was found).
    virtual bool Available() const = 0;
};

// Qt Multimedia's sound effects, one preloaded effect per sound.
std::unique_ptr<TSoundPlayer> MakeEffectPlayer();

// The files a theme's [Sounds] section and the built-in sounds give: a theme's file relative
// to the theme's folder, else data/Sounds/<Key>.wav. A theme file that does not exist falls
// back to the built-in one.
std::array<QString, SoundCount> SoundFiles(const std::array<QString, SoundCount>& themeFiles,
                                           const QString& themeFolder, const QString& dataFolder);
