/*
 * Maps engine events to sounds, picks a file for each sound and plays the files through preloaded
 * QSoundEffect objects. Load must come before Play, since it creates the effects; Play passes over
 * a sound whose effect is absent or not ready. The volume is also kept apart from the effects, so
 * that those made later get it too.
 */
#include "shell/GameSounds.h"

#include <QAudioDevice>
#include <QDir>
#include <QFileInfo>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>
#include <algorithm>
#include <vector>

std::optional<TSoundKind> SoundOf(const TGameEvent& event) {
    switch (event.Kind) {
    case TGameEventKind::Shift:
        return skShift;
    case TGameEventKind::Turn:
        return skTurn;
    case TGameEventKind::Land:
        return skLand;
    case TGameEventKind::Drop:
        return skDrop;
    case TGameEventKind::RowsCleared:
        // Needs the four row sounds to follow one another in the enum: 2 rows give skRows1 + 1,
        // while 6 are clamped to 4 and give skRows1 + 3.
        return static_cast<TSoundKind>(skRows1 + std::clamp(event.Count, 1, 4) - 1);
    case TGameEventKind::BombGained:
        return skBombGained;
    case TGameEventKind::BombExploded:
        return skBombExploded;
    case TGameEventKind::LevelUp:
        return skLevelUp;
    case TGameEventKind::LifeLost:
        return skLifeLost;
    case TGameEventKind::GameOver:
        return event.Cause == TGameEnd::Crushed ? skCrushed : skGameOver;
    case TGameEventKind::NewGame:
        break;
    }
    return std::nullopt;
}

std::array<QString, SoundCount> SoundFiles(const std::array<QString, SoundCount>& themeFiles,
                                           const QString& themeFolder, const QString& dataFolder) {
    std::array<QString, SoundCount> files;
    for (int i = 0; i < SoundCount; ++i) {
        const QString builtIn =
            QDir(dataFolder)
                .filePath(QStringLiteral("Sounds/%1.wav").arg(QLatin1String(SoundKeys[i])));
        const QString& own = themeFiles[i];
        const QString path = own.isEmpty() ? QString() : QDir(themeFolder).absoluteFilePath(own);
        // Only the theme's file is checked; the built-in path is returned whether or not a file is
        // there.
        files[i] = !path.isEmpty() && QFileInfo(path).isFile() ? path : builtIn;
    }
    return files;
}

namespace {

class TEffectPlayer : public TSoundPlayer {
public:
    void Load(const std::array<QString, SoundCount>& files) override {
        // No device: nothing is made, so nothing plays, waits or complains.
        if (!Available())
            return;
        for (int i = 0; i < SoundCount; ++i) {
            // A sound whose path is unchanged keeps its loaded effect, so a later Load rebuilds
            // only those that differ.
            if (Files[i] == files[i] && Effects[i])
                continue;
            Files[i] = files[i];
            Effects[i] = std::make_unique<QSoundEffect>();
            Effects[i]->setSource(QUrl::fromLocalFile(files[i]));
            Effects[i]->setVolume(Volume);
        }
    }
    void Play(TSoundKind kind) override {
        QSoundEffect* effect = Effects[kind].get();
        // Loading can go on after setSource has returned; a sound asked for before it is ready is
        // dropped, not played late.
        if (!effect || effect->status() != QSoundEffect::Ready)
            return;
        // A sound still playing starts again rather than waiting: the player hears each move.
        effect->play();
    }
    void SetVolume(int percent) override {
        // 80 becomes 0.8; 150 is cut to 100 and becomes 1.0.
        Volume = std::clamp(percent, 0, 100) / 100.0f;
        for (auto& effect : Effects)
            if (effect)
                effect->setVolume(Volume);
    }
    // Asked anew at each call, so a Load after a device has appeared makes the effects that an
    // earlier one skipped.
    bool Available() const override { return !QMediaDevices::defaultAudioOutput().isNull(); }

private:
    std::array<std::unique_ptr<QSoundEffect>, SoundCount> Effects;
    std::array<QString, SoundCount> Files;
    float Volume = 0.8f;
};

} // namespace

std::unique_ptr<TSoundPlayer> MakeEffectPlayer() {
    return std::make_unique<TEffectPlayer>();
}
