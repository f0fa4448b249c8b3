#include "shell/input/GamepadInput.h"

#include "shell/input/InputMapper.h"
#include "shell/input/SdlLibrary.h"

#include <QDir>
#include <QFileSystemWatcher>
#include <QGuiApplication>
#include <QStyleHints>
#include <algorithm>

namespace {

// Where the kernel puts the input devices: a new node there is a pad plugged in.
const QString DeviceFolder = QStringLiteral("/dev/input");
constexpr int PollInterval = 8;     // ms, while a pad is connected
constexpr int SettleInterval = 250; // ms between the reads after a device change
constexpr int SettleReadCount = 8;  // the system may take a moment to open a new device
// The stick counts as pushed past half way, and as back once under a quarter.
constexpr int StickPressed = 16384;
constexpr int StickReleased = 8192;

// -1, 0 or +1 for the stick's position on one axis, given where it was.
int StickDirection(int value, int previous) {
    if (previous < 0 && value <= -StickReleased)
        return -1;
    if (previous > 0 && value >= StickReleased)
        return +1;
    if (value <= -StickPressed)
        return -1;
    if (value >= StickPressed)
        return +1;
    return 0;
}

} // namespace

std::unique_ptr<TGamepadInput> TGamepadInput::Create(TInputMapper& input, QObject* parent) {
    const TSdl* sdl = Sdl();
    if (!sdl)
        return nullptr;
    // The window handles the signals and owns the windows; SDL only reads the pads.
    sdl->SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    sdl->SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    if (sdl->InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
        return nullptr;
    std::unique_ptr<TGamepadInput> pads(new TGamepadInput(input, parent));
    pads->Pump(); // the pads connected already
    return pads;
}

TGamepadInput::TGamepadInput(TInputMapper& input, QObject* parent) : QObject(parent), Input(input) {
    // The keyboard's repeat rate as the desktop sets it (Qt tells the rate, not the delay).
    if (const int rate = QGuiApplication::styleHints()->keyboardAutoRepeatRate(); rate > 0)
        RepeatInterval = std::max(10, 1000 / rate);
    PollTimer.setInterval(PollInterval);
    connect(&PollTimer, &QTimer::timeout, this, &TGamepadInput::Pump);
    SettleTimer.setInterval(SettleInterval);
    connect(&SettleTimer, &QTimer::timeout, this, [this] {
        Pump();
        if (--SettleReads <= 0)
            SettleTimer.stop();
    });
    if (QDir(DeviceFolder).exists()) {
        Watcher = new QFileSystemWatcher(this);
        if (Watcher->addPath(DeviceFolder))
            connect(Watcher, &QFileSystemWatcher::directoryChanged, this,
                    &TGamepadInput::DeviceFolderChanged);
    }
}

TGamepadInput::~TGamepadInput() {
    Held.clear();
    for (auto& [id, pad] : Pads)
        Sdl()->GameControllerClose(pad);
    Pads.clear();
    Sdl()->QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    // The last user gone: SDL frees what it keeps besides the subsystems (its hints).
    if (Sdl()->WasInit(SDL_INIT_EVERYTHING) == 0)
        Sdl()->Quit();
}

bool TGamepadInput::WatchingDevices() const {
    return Watcher && !Watcher->directories().isEmpty();
}

void TGamepadInput::DeviceFolderChanged() {
    Pump();
    SettleReads = SettleReadCount;
    SettleTimer.start();
}

void TGamepadInput::Pump() {
    SDL_Event e;
    while (Sdl()->PollEvent(&e)) {
        switch (e.type) {
        case SDL_CONTROLLERDEVICEADDED:
            Added(e.cdevice.which);
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            Removed(e.cdevice.which);
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            Button(e.cbutton.which, e.cbutton.button, e.type == SDL_CONTROLLERBUTTONDOWN);
            break;
        case SDL_CONTROLLERAXISMOTION:
            Axis(e.caxis.which, e.caxis.axis, e.caxis.value);
            break;
        default:
            break;
        }
    }
    if (Pads.empty())
        PollTimer.stop();
    else if (!PollTimer.isActive())
        PollTimer.start();
}

void TGamepadInput::Added(int deviceIndex) {
    SDL_GameController* pad = Sdl()->GameControllerOpen(deviceIndex);
    if (!pad)
        return;
    const int id = Sdl()->JoystickInstanceID(Sdl()->GameControllerGetJoystick(pad));
    if (Pads.count(id)) {
        Sdl()->GameControllerClose(pad); // opened twice: SDL counts the opens
        return;
    }
    Pads[id] = pad;
}

void TGamepadInput::Removed(int pad) {
    const auto it = Pads.find(pad);
    if (it == Pads.end())
        return;
    ReleaseAll(pad); // a pad pulled out while held lets go
    Sdl()->GameControllerClose(it->second);
    Pads.erase(it);
    StickState.erase(pad);
}

TGameAction TGamepadInput::ActionOf(TDirection direction) {
    switch (direction) {
    case TDirection::Left:
        return TGameAction::Left;
    case TDirection::Right:
        return TGameAction::Right;
    case TDirection::Down:
        break;
    }
    return TGameAction::FallFast;
}

void TGamepadInput::Press(int pad, TSource source, TDirection direction) {
    const THeldKey key{pad, source, direction};
    if (Held.count(key))
        return;
    const TGameAction action = ActionOf(direction);
    Input.ActionDown(action);
    // Held like a key: a shift repeats by the player's handling, a fast fall at the desktop's
    // key repeat (which only holds it on).
    const bool shift = action != TGameAction::FallFast;
    auto timer = std::make_unique<QTimer>();
    timer->setInterval(shift ? Input.ShiftDelay() : RepeatDelay);
    QTimer* t = timer.get();
    connect(t, &QTimer::timeout, this, [this, t, action, shift] {
        t->setInterval(shift ? Input.ShiftRepeatPeriod() : RepeatInterval);
        Input.ActionRepeat(action);
    });
    t->start();
    Held[key] = std::move(timer);
}

void TGamepadInput::Release(int pad, TSource source, TDirection direction) {
    const auto it = Held.find({pad, source, direction});
    if (it == Held.end())
        return;
    Held.erase(it);
    Input.ActionUp(ActionOf(direction));
}

void TGamepadInput::ReleaseAll(int pad) {
    for (auto it = Held.begin(); it != Held.end();) {
        if (std::get<0>(it->first) != pad) {
            ++it;
            continue;
        }
        const TDirection direction = std::get<2>(it->first);
        it = Held.erase(it);
        Input.ActionUp(ActionOf(direction));
    }
}

void TGamepadInput::Button(int pad, int button, bool down) {
    if (!Pads.count(pad))
        return;
    auto direction = [&](TDirection d) {
        if (down)
            Press(pad, TSource::DPad, d);
        else
            Release(pad, TSource::DPad, d);
    };
    switch (button) {
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
        return direction(TDirection::Left);
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
        return direction(TDirection::Right);
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
        return direction(TDirection::Down);
    default:
        break;
    }
    if (!down)
        return;
    switch (button) {
    case SDL_CONTROLLER_BUTTON_A:
        Input.ActionDown(TGameAction::Turn);
        break;
    case SDL_CONTROLLER_BUTTON_B:
        Input.ActionDown(TGameAction::Drop);
        break;
    case SDL_CONTROLLER_BUTTON_START:
        Input.PauseClick(); // pauses and resumes, as the pause button
        break;
    case SDL_CONTROLLER_BUTTON_BACK:
        Input.ActionDown(TGameAction::NewGame);
        break;
    default:
        break;
    }
}

void TGamepadInput::Axis(int pad, int axis, int value) {
    if (!Pads.count(pad))
        return;
    auto& [x, y] = StickState[pad];
    if (axis == SDL_CONTROLLER_AXIS_LEFTX) {
        const int now = StickDirection(value, x);
        if (now == x)
            return;
        if (x != 0)
            Release(pad, TSource::Stick, x < 0 ? TDirection::Left : TDirection::Right);
        x = now;
        if (x != 0)
            Press(pad, TSource::Stick, x < 0 ? TDirection::Left : TDirection::Right);
    } else if (axis == SDL_CONTROLLER_AXIS_LEFTY) {
        // Only down counts: up has no action.
        const int now = std::max(0, StickDirection(value, y));
        if (now == y)
            return;
        y = now;
        if (y > 0)
            Press(pad, TSource::Stick, TDirection::Down);
        else
            Release(pad, TSource::Stick, TDirection::Down);
    }
}
