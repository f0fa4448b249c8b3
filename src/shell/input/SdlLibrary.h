#pragma once
// SDL2, loaded when the gamepads start (after the first frame) rather than with the program:
// its libraries and their start cost nothing until then. Only the calls the gamepad input
// makes are looked up.
#include <SDL.h>

struct TSdl {
    decltype(&SDL_SetHint) SetHint;
    decltype(&SDL_InitSubSystem) InitSubSystem;
    decltype(&SDL_QuitSubSystem) QuitSubSystem;
    decltype(&SDL_WasInit) WasInit;
    decltype(&SDL_Quit) Quit;
    decltype(&SDL_PollEvent) PollEvent;
    decltype(&SDL_GameControllerOpen) GameControllerOpen;
    decltype(&SDL_GameControllerClose) GameControllerClose;
    decltype(&SDL_GameControllerGetJoystick) GameControllerGetJoystick;
    decltype(&SDL_JoystickInstanceID) JoystickInstanceID;
};

// SDL's calls, loaded on the first use; null when libSDL2 is not installed or lacks one of
// them (the game is played without gamepads then). The library stays loaded.
const TSdl* Sdl();
