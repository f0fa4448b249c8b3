#include "shell/play/GameSounds.h"

#include "game/Game.h"
#include "platform/FileInFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <dlfcn.h>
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
    case TGameEventKind::PauseChanged:
        break;
    }
    return std::nullopt;
}

// Holds the sounds of play until the window on screen has shown the frame of their move: the
// window's repaint runs from its update request, and the sounds follow from the event loop
// once that is done.
class TFrameGate : public QObject {
public:
    TFrameGate(TGameSounds& sounds, QWidget& window) : Sounds(sounds), Window(&window) {
        window.installEventFilter(this);
        Fallback.setSingleShot(true);
        Fallback.setInterval(TGameSounds::FrameWait);
        connect(&Fallback, &QTimer::timeout, this, [this] { Sounds.PlayPending(); });
    }
    ~TFrameGate() override {
        if (Window)
            Window->removeEventFilter(this);
    }
    // A sound waits: for the next frame, or the fallback.
    void Hold() {
        if (!Fallback.isActive())
            Fallback.start();
    }
    void Done() {
        Fallback.stop();
        Queued = false;
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        const auto type = event->type();
        if ((type == QEvent::UpdateRequest || type == QEvent::Paint) && !Queued &&
            !Sounds.Pending.empty()) {
            Queued = true; // played once this frame is painted and flushed
            QTimer::singleShot(0, this, [this] { Sounds.PlayPending(); });
        }
        return false;
    }

private:
    TGameSounds& Sounds;
    QPointer<QWidget> Window;
    QTimer Fallback;
    bool Queued = false;
};

TGameSounds::TGameSounds(TGame& game) : Game(game) {
    Game.Listen(*this);
}

TGameSounds::~TGameSounds() {
    Game.StopListening(*this);
}

void TGameSounds::SetPlayer(std::unique_ptr<TSoundPlayer> player) {
    Player = std::move(player);
    if (Files)
        Load(*Files);
}

void TGameSounds::PlayAfterFramesOf(QWidget& window) {
    Gate = std::make_unique<TFrameGate>(*this, window);
}

void TGameSounds::PlayPending() {
    if (Gate)
        Gate->Done();
    const std::vector<TSoundKind> due = std::move(Pending);
    Pending.clear();
    if (On && Player)
        for (const TSoundKind kind : due)
            Player->Play(kind);
}

void TGameSounds::Load(const std::array<QString, SoundCount>& files) {
    Files = files;
    if (On && Player)
        Player->Load(files);
}

void TGameSounds::LoadTheme(const std::array<QString, SoundCount>& themeFiles,
                            const QString& themeFolder, const QString& dataFolder) {
    if (On)
        Load(SoundFiles(themeFiles, themeFolder, dataFolder));
}

void TGameSounds::Play(TSoundKind kind) {
    if (!On || !Player)
        return;
    if (!Gate)
        return Player->Play(kind);
    Pending.push_back(kind);
    Gate->Hold();
}

void TGameSounds::GameEvent(const TGameEvent& event) {
    if (const auto sound = SoundOf(event))
        Play(*sound);
}

namespace {

bool SmallEnough(const QString& file) {
    return QFileInfo(file).size() <= MaxSoundFileSize;
}

// The file `name` names in the first of the folders that holds it.
QString FoundIn(const QString& name, std::initializer_list<QString> folders) {
    for (const QString& folder : folders)
        if (const QString file = FileInFolder(folder, name); !file.isEmpty())
            return file;
    return {};
}

} // namespace

std::array<QString, SoundCount> SoundFiles(const std::array<QString, SoundCount>& themeFiles,
                                           const QString& themeFolder, const QString& dataFolder) {
    std::array<QString, SoundCount> files;
    for (int i = 0; i < SoundCount; ++i) {
        const QString builtIn =
            QDir(dataFolder)
                .filePath(QStringLiteral("Sounds/%1.wav").arg(QLatin1String(SoundKeys[i])));
        const QString own = FoundIn(themeFiles[i], {themeFolder, dataFolder});
        files[i] = !own.isEmpty() && SmallEnough(own) ? own
                   : SmallEnough(builtIn)             ? builtIn
                                                      : QString();
    }
    return files;
}

namespace {

// Where the sound library is not found: the game plays on, silently.
class TSilentPlayer : public TSoundPlayer {
public:
    void Load(const std::array<QString, SoundCount>&) override {}
    void Play(TSoundKind) override {}
    void SetVolume(int) override {}
    bool Available() const override { return false; }
};

using TMakePlayer = TSoundPlayer* (*)();

// The effect player's library (effects/EffectPlayer.cpp): beside the program in the build tree,
// in the program's library folder once installed. Only these two places: a path of our own.
TMakePlayer EffectPlayerMaker() {
    const QDir programFolder(QCoreApplication::applicationDirPath());
    for (const QString& file : {programFolder.filePath(QStringLiteral(STAKKATO_SOUND_LIBRARY)),
                                programFolder.filePath(QStringLiteral(
                                    STAKKATO_LIBRARY_FROM_BIN "/" STAKKATO_SOUND_LIBRARY))}) {
        if (!QFileInfo(file).isFile())
            continue;
        // Stays loaded: the players it makes live until the end.
        if (void* library = dlopen(QFile::encodeName(file).constData(), RTLD_NOW | RTLD_LOCAL))
            if (void* make = dlsym(library, "StakkatoEffectPlayer"))
                return reinterpret_cast<TMakePlayer>(make);
    }
    return nullptr;
}

} // namespace

std::unique_ptr<TSoundPlayer> MakeEffectPlayer() {
    static const TMakePlayer make = EffectPlayerMaker();
    if (TSoundPlayer* player = make ? make() : nullptr)
        return std::unique_ptr<TSoundPlayer>(player);
    return std::make_unique<TSilentPlayer>();
}
