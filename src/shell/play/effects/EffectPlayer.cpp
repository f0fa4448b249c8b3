// Qt Multimedia's sound effects, one preloaded effect per sound: a library of its own that the
// game loads when the sound starts (after the first frame), so that Qt Multimedia and the sound
// server's libraries cost the start nothing.
#include "shell/play/GameSounds.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>
#include <algorithm>

namespace {

class TEffectPlayer : public TSoundPlayer {
public:
    void Load(const std::array<QString, SoundCount>& files) override {
        // No device: nothing is made, so nothing plays, waits or complains.
        if (!Available())
            return;
        for (int i = 0; i < SoundCount; ++i) {
            if (Files[i] == files[i] && Effects[i])
                continue;
            Files[i] = files[i];
            Effects[i].reset();
            if (files[i].isEmpty())
                continue;
            Effects[i] = std::make_unique<QSoundEffect>();
            Effects[i]->setSource(QUrl::fromLocalFile(files[i]));
            Effects[i]->setVolume(Volume);
        }
    }
    void Play(TSoundKind kind) override {
        QSoundEffect* effect = Effects[kind].get();
        if (!effect || effect->status() != QSoundEffect::Ready)
            return;
        // A sound still playing starts again rather than waiting: the player hears each move.
        effect->play();
    }
    void SetVolume(int percent) override {
        Volume = std::clamp(percent, 0, 100) / 100.0f;
        for (auto& effect : Effects)
            if (effect)
                effect->setVolume(Volume);
    }
    bool Available() const override { return !QMediaDevices::defaultAudioOutput().isNull(); }

private:
    std::array<std::unique_ptr<QSoundEffect>, SoundCount> Effects;
    std::array<QString, SoundCount> Files;
    float Volume = 0.8f;
};

} // namespace

extern "C" __attribute__((visibility("default"))) TSoundPlayer* StakkatoEffectPlayer() {
    return new TEffectPlayer;
}
