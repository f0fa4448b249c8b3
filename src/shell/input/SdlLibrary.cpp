/*
 * Loads libSDL2 at run time and fills a table of function pointers from it, once per run. The
 * table is handed out either complete or not at all, so whoever gets a pointer from Sdl can call
 * each entry without testing it.
 */
#include "shell/input/SdlLibrary.h"

#include <dlfcn.h>
#include <optional>

namespace {

template <class F> bool Resolve(void* library, const char* name, F& function) {
    // F is deduced from the table's field, so the cast gives the very type that SDL.h declares for
    // the function.
    function = reinterpret_cast<F>(dlsym(library, name));
    return function != nullptr;
}

std::optional<TSdl> Load() {
    // The runtime's name (the -dev package alone has the unversioned one).
    void* library = dlopen("libSDL2-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
    if (!library)
        return std::nullopt;
    TSdl s{};
    // The chain stops at the first name the library lacks, and the half-filled table is then
    // dropped.
    const bool all =
        Resolve(library, "SDL_SetHint", s.SetHint) &&
        Resolve(library, "SDL_InitSubSystem", s.InitSubSystem) &&
        Resolve(library, "SDL_QuitSubSystem", s.QuitSubSystem) &&
        Resolve(library, "SDL_WasInit", s.WasInit) && Resolve(library, "SDL_Quit", s.Quit) &&
        Resolve(library, "SDL_PollEvent", s.PollEvent) &&
        Resolve(library, "SDL_GameControllerOpen", s.GameControllerOpen) &&
        Resolve(library, "SDL_GameControllerClose", s.GameControllerClose) &&
        Resolve(library, "SDL_GameControllerGetJoystick", s.GameControllerGetJoystick) &&
        Resolve(library, "SDL_JoystickInstanceID", s.JoystickInstanceID);
    if (!all) {
        dlclose(library);
        return std::nullopt;
    }
    // The handle is not kept, as the library must stay open for as long as these pointers are
    // used.
    return s;
}

} // namespace

const TSdl* Sdl() {
    // A failed load is remembered too: SDL2 installed while the program runs is found only at the
    // next start.
    static const std::optional<TSdl> sdl = Load();
    return sdl ? &*sdl : nullptr;
}
