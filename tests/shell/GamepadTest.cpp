// Gamepads through SDL's virtual joystick: connecting, the buttons, the stick, held
// directions repeating, several pads, disconnecting, and no reading while none is connected.
#include "shell/input/GamepadInput.h"
#include "shell/input/InputMapper.h"
#include "support/FakeHost.h"

#include <QTest>
#include <QWidget>
#include <SDL.h>

namespace {

struct Gamepad : GameFixture {
    QWidget Window;
    TInputMapper Input{Game, Window, [] { return QRect(0, 0, 10, 10); }};
    std::unique_ptr<TGamepadInput> Pads;

    void SetUp() override {
        Pads = TGamepadInput::Create(Input);
        if (!Pads)
            GTEST_SKIP() << "SDL's game controllers cannot start here";
        Start(false);
        SetFigure({{4, 10}, {5, 10}});
    }
    void TearDown() override { Pads.reset(); }

    // A virtual pad with all standard buttons and axes; its joystick to drive it.
    struct TPad {
        int Index = -1;
        SDL_Joystick* Joystick = nullptr;
    };
    TPad Attach() {
        TPad pad;
        pad.Index =
            SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                      SDL_CONTROLLER_BUTTON_MAX, 0);
        EXPECT_GE(pad.Index, 0) << SDL_GetError();
        pad.Joystick = SDL_JoystickOpen(pad.Index);
        EXPECT_NE(pad.Joystick, nullptr) << SDL_GetError();
        return pad;
    }
    void Detach(TPad& pad) {
        const SDL_JoystickID id = SDL_JoystickInstanceID(pad.Joystick);
        SDL_JoystickClose(pad.Joystick);
        for (int i = 0; i < SDL_NumJoysticks(); ++i)
            if (SDL_JoystickGetDeviceInstanceID(i) == id)
                SDL_JoystickDetachVirtual(i);
    }
    void SetButton(TPad& pad, SDL_GameControllerButton b, bool down) {
        SDL_JoystickSetVirtualButton(pad.Joystick, b, down ? 1 : 0);
        Pads->Pump();
    }
    void Click(TPad& pad, SDL_GameControllerButton b) {
        SetButton(pad, b, true);
        SetButton(pad, b, false);
    }
    void SetAxis(TPad& pad, SDL_GameControllerAxis a, int value) {
        SDL_JoystickSetVirtualAxis(pad.Joystick, a, static_cast<Sint16>(value));
        Pads->Pump();
    }
};

// Why: without a pad nothing may run; a pad plugged in is found and read, and once it is
// pulled out the reading stops again.
TEST_F(Gamepad, ConnectAndDisconnectStartAndStopTheReading) {
    EXPECT_EQ(Pads->PadCount(), 0);
    EXPECT_FALSE(Pads->Polling());
    TPad pad = Attach();
    Pads->Pump();
    EXPECT_EQ(Pads->PadCount(), 1);
    EXPECT_TRUE(Pads->Polling());
    Detach(pad);
    Pads->Pump();
    EXPECT_EQ(Pads->PadCount(), 0);
    EXPECT_FALSE(Pads->Polling());
}

// Why: the buttons must do what the player expects: A turns, B drops, Start pauses and
// resumes, Back starts a new game, the D-pad shifts and falls fast.
TEST_F(Gamepad, ButtonsPlayTheGame) {
    TPad pad = Attach();
    Pads->Pump();
    Click(pad, SDL_CONTROLLER_BUTTON_DPAD_LEFT);
    EXPECT_EQ(Figure(), (TCellList{{3, 10}, {4, 10}}));
    Click(pad, SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    EXPECT_EQ(Figure(), (TCellList{{4, 10}, {5, 10}}));
    Click(pad, SDL_CONTROLLER_BUTTON_A);
    EXPECT_EQ(Figure(), (TCellList{{4, 10}, {4, 9}})); // turned upright

    SetButton(pad, SDL_CONTROLLER_BUTTON_DPAD_DOWN, true);
    EXPECT_EQ(Game.FallingT.Interval(), FastFallInterval);
    SetButton(pad, SDL_CONTROLLER_BUTTON_DPAD_DOWN, false);
    EXPECT_EQ(Game.FallingT.Interval(), Game.LevelInterval());

    Click(pad, SDL_CONTROLLER_BUTTON_START);
    EXPECT_FALSE(Game.FallingT.Enabled());
    Click(pad, SDL_CONTROLLER_BUTTON_START);
    EXPECT_TRUE(Game.FallingT.Enabled());

    Click(pad, SDL_CONTROLLER_BUTTON_B);
    EXPECT_EQ(Game.Score, 2); // two elements landed
    Game.EndGame();
    Click(pad, SDL_CONTROLLER_BUTTON_BACK);
    EXPECT_TRUE(Game.BeginGame);
    EXPECT_EQ(Game.Score, 0);
    Detach(pad);
}

// Why: the stick works as the D-pad, with a dead zone; a held direction repeats with the
// keyboard's timing (here shortened), through the event loop alone.
TEST_F(Gamepad, StickShiftsAndHeldDirectionsRepeat) {
    Input.SetHandling({40, 20, FastFallInterval}); // a held shift repeats by the handling
    Pads->RepeatDelay = 40;
    Pads->RepeatInterval = 20;
    TPad pad = Attach();
    Pads->Pump();
    SetAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, -6000); // inside the dead zone
    EXPECT_EQ(Figure(), (TCellList{{4, 10}, {5, 10}}));
    SetAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, -30000);
    EXPECT_EQ(Figure(), (TCellList{{3, 10}, {4, 10}}));
    // Held: the repeat walks it to the wall.
    QTRY_COMPARE_WITH_TIMEOUT(Game.XFigure[0], 0, 2000);
    SetAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, 0);
    SetAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, 30000);
    EXPECT_EQ(Game.XFigure[0], 1);
    SetAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, 0);
    QTest::qWait(100);
    EXPECT_EQ(Game.XFigure[0], 1); // released: no more steps

    SetAxis(pad, SDL_CONTROLLER_AXIS_LEFTY, 30000);
    EXPECT_EQ(Game.FallingT.Interval(), FastFallInterval);
    SetAxis(pad, SDL_CONTROLLER_AXIS_LEFTY, 0);
    EXPECT_EQ(Game.FallingT.Interval(), Game.LevelInterval());
    Detach(pad);
}

// Why: a pad goes through the player's handling as the keyboard does: with no delay and a
// 0 ms repeat a held direction takes the figure to the wall at once.
TEST_F(Gamepad, AHeldDirectionFollowsTheHandling) {
    Input.SetHandling({0, 0, FastFallInterval});
    TPad pad = Attach();
    Pads->Pump();
    SetButton(pad, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true);
    QCoreApplication::processEvents(); // the repeat's first turn
    EXPECT_EQ(*std::max_element(Game.XFigure, Game.XFigure + Game.LastElement), FieldColumns - 1);
    SetButton(pad, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, false);
    Detach(pad);
}

// Why: several pads act on the one game, and a pad pulled out while a direction is held
// lets go of it (the fast fall ends).
TEST_F(Gamepad, SeveralPadsAndAPadPulledWhileHeld) {
    TPad first = Attach();
    TPad second = Attach();
    Pads->Pump();
    EXPECT_EQ(Pads->PadCount(), 2);
    Click(first, SDL_CONTROLLER_BUTTON_DPAD_LEFT);
    Click(second, SDL_CONTROLLER_BUTTON_DPAD_LEFT);
    EXPECT_EQ(Figure(), (TCellList{{2, 10}, {3, 10}}));
    SetButton(second, SDL_CONTROLLER_BUTTON_DPAD_DOWN, true);
    EXPECT_EQ(Game.FallingT.Interval(), FastFallInterval);
    Detach(second);
    Pads->Pump();
    EXPECT_EQ(Pads->PadCount(), 1);
    EXPECT_EQ(Game.FallingT.Interval(), Game.LevelInterval());
    Click(first, SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    EXPECT_EQ(Figure(), (TCellList{{3, 10}, {4, 10}}));
    Detach(first);
}

// Why: a connected pad is read by the window's event loop alone, without anyone calling Pump.
TEST_F(Gamepad, ConnectedPadIsReadByTheEventLoop) {
    TPad pad = Attach();
    Pads->Pump();
    SDL_JoystickSetVirtualButton(pad.Joystick, SDL_CONTROLLER_BUTTON_DPAD_LEFT, 1);
    QTRY_COMPARE_WITH_TIMEOUT(Game.XFigure[0], 3, 2000);
    SDL_JoystickSetVirtualButton(pad.Joystick, SDL_CONTROLLER_BUTTON_DPAD_LEFT, 0);
    Detach(pad);
}

} // namespace
