#pragma once
// The sounds of play: which sound an engine report makes, and the player that plays them.
// The player is an interface so that tests record what would be heard; the real one plays
// preloaded sound effects and stays silent, without a message or a wait, where there is no
// sound device.
#include "game/GameEvents.h"
#include "theme/ThemeMessages.h"

class QWidget;
class TGame;
class TFrameGate;

#include <QString>
#include <array>
#include <memory>
#include <optional>
#include <vector>

// The sound of a report; nothing for reports that make none (a new game).
std::optional<TSoundKind> SoundOf(const TGameEvent& event);

class TSoundPlayer {
public:
    virtual ~TSoundPlayer() = default;
    // The files of the sounds, in the order of SoundKeys (an empty name: silent); loaded
    // before the first use, and only while the sound is on.
    virtual void Load(const std::array<QString, SoundCount>& files) = 0;
    virtual void Play(TSoundKind kind) = 0;
    virtual void SetVolume(int percent) = 0;
    // Whether sounds can be heard at all (a sound device was found).
    virtual bool Available() const = 0;
};

// The sounds of the game: it listens to the engine from the moment it is made and plays the
// sound of each report through the player, while the sound is on.
class TGameSounds : private TGameListener {
public:
    explicit TGameSounds(TGame& game);
    ~TGameSounds() override;
    TGameSounds(const TGameSounds&) = delete;
    TGameSounds& operator=(const TGameSounds&) = delete;

    // The player; one set after the theme's sounds were asked for loads them then.
    void SetPlayer(std::unique_ptr<TSoundPlayer> player);
    bool HasPlayer() const { return Player != nullptr; }
    // From now on a sound waits for the next frame of `window` (the window on screen): the
    // move is seen first, then heard, and the key's way to the screen never waits for the
    // sound. Without a frame (the window hidden) a sound waits at most FrameWait ms.
    void PlayAfterFramesOf(QWidget& window);
    static constexpr int FrameWait = 50;
    void SetOn(bool on) { On = on; }
    bool IsOn() const { return On; }
    // Sound files are read whole: with the sound off none is loaded.
    void Load(const std::array<QString, SoundCount>& files);
    // The sounds a theme gives (SoundFiles), loaded only while the sound is on: turning it on
    // later loads the theme's sounds of that moment.
    void LoadTheme(const std::array<QString, SoundCount>& themeFiles, const QString& themeFolder,
                   const QString& dataFolder);
    void Play(TSoundKind kind);

private:
    void GameEvent(const TGameEvent& event) override;
    friend class TFrameGate;
    void PlayPending();

    TGame& Game;
    std::unique_ptr<TSoundPlayer> Player;
    bool On = true;
    std::optional<std::array<QString, SoundCount>> Files; // the last ones asked for
    std::vector<TSoundKind> Pending;                      // waiting for the frame
    std::unique_ptr<TFrameGate> Gate;
};

// Qt Multimedia's sound effects, one preloaded effect per sound, from the sound library loaded
// on the first call; a silent player where that library is missing.
std::unique_ptr<TSoundPlayer> MakeEffectPlayer();

// A sound effect is a second or two: a file larger than this is not read (the effect player
// reads a whole file into memory).
inline constexpr qint64 MaxSoundFileSize = 4 * 1024 * 1024;

// The files a theme's [Sounds] section and the built-in sounds give. A theme's file is looked
// up as pictures are, relative to the theme's folder and then to the program's data folder,
// and only inside them (no absolute names, no way out by ".." or a link); else the built-in
// data/Sounds/<Key>.wav. A theme file that is not found there or is larger than
// MaxSoundFileSize falls back to the built-in one; a built-in one that large leaves the sound
// silent (an empty name).
std::array<QString, SoundCount> SoundFiles(const std::array<QString, SoundCount>& themeFiles,
                                           const QString& themeFolder, const QString& dataFolder);
