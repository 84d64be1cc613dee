// Preloaded into the game by the test of its command line: while the graphics driver loads on its thread, the game's
// start, which goes on meanwhile, writes a line to the standard error as it first opens a database, and the process
// aborts, as after a failed check. Whatever the process does with its standard error, the line must reach the terminal.
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include <dlfcn.h>

namespace {

std::atomic<bool> driverLoads{false};

template <class Function>
Function next(const char* name) {
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));  // NOLINT(*-reinterpret-cast): how dlsym is used
}

}  // namespace

extern "C" int SDL_GL_LoadLibrary(const char* path) {
    const int loaded = next<int (*)(const char*)>("SDL_GL_LoadLibrary")(path);
    driverLoads = true;
    // Still loading, as far as the game can tell, while the start speaks; given up after a while, should it never.
    std::this_thread::sleep_for(std::chrono::seconds(30));
    return loaded;
}

extern "C" int sqlite3_open(const char* path, void** database) {
    for (int waited = 0; waited < 1000 && !driverLoads; ++waited) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (driverLoads) {
        std::fputs("Last words while the driver loads\n", stderr);
        std::abort();
    }
    return next<int (*)(const char*, void**)>("sqlite3_open")(path, database);
}
