#pragma once
// Gamepads through SDL's game-controller API, acting on the one game through the input
// mapper's actions, as keys do: the D-pad and the left stick shift and fall fast (held, with
// the keyboard's repeat timing), A turns, B drops, Start pauses and resumes, Back starts a new
// game. Any number of pads play together, and pads come and go while the game runs.
//
// Nothing runs while no pad is connected: device changes are noticed by watching the input
// device folder (the kernel tells, nothing is polled), and only then are SDL's events read.
// While a pad is connected its state is read 125 times a second.
#include "shell/keys/KeyMap.h"

#include <QObject>
#include <QTimer>
#include <map>
#include <memory>
#include <tuple>
#include <utility>

class QFileSystemWatcher;
class TInputMapper;
struct _SDL_GameController;

class TGamepadInput : public QObject {
    Q_OBJECT
public:
    // Starts SDL's game controllers; null when SDL cannot start: the game plays on without.
    static std::unique_ptr<TGamepadInput> Create(TInputMapper& input, QObject* parent = nullptr);
    ~TGamepadInput() override;

    // Reads SDL's pending events: pads connected and removed, buttons, the stick.
    void Pump();
    int PadCount() const { return static_cast<int>(Pads.size()); }
    // Whether pad states are being read (only while a pad is connected).
    bool Polling() const { return PollTimer.isActive(); }
    // Whether device changes are watched (the folder may be missing in a sandbox).
    bool WatchingDevices() const;

    // The repeat of a held direction: first after RepeatDelay ms, then every RepeatInterval
    // (the keyboard's repeat rate).
    int RepeatDelay = 500;
    int RepeatInterval = 33;

private:
    TGamepadInput(TInputMapper& input, QObject* parent);

    // The controls that repeat while held: a D-pad direction or a stick direction.
    enum class TDirection { Left, Right, Down };
    enum class TSource { DPad, Stick };
    using THeldKey = std::tuple<int, TSource, TDirection>; // pad, source, direction

    void Press(int pad, TSource source, TDirection direction);
    void Release(int pad, TSource source, TDirection direction);
    void ReleaseAll(int pad);
    void Button(int pad, int button, bool down);
    void Axis(int pad, int axis, int value);
    void Added(int deviceIndex);
    void Removed(int pad);
    void DeviceFolderChanged();
    static TGameAction ActionOf(TDirection direction);

    TInputMapper& Input;
    std::map<int, _SDL_GameController*> Pads; // by SDL's instance id
    std::map<THeldKey, std::unique_ptr<QTimer>> Held;
    std::map<int, std::pair<int, int>> StickState; // per pad: left stick x (-1, 0, 1), y (0, 1)
    QTimer PollTimer;
    QTimer SettleTimer; // a few reads after a device change, while the system sets it up
    int SettleReads = 0;
    QFileSystemWatcher* Watcher = nullptr;
};
