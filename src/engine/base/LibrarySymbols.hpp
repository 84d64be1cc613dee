#pragma once

#include <dlfcn.h>

namespace engine {

/// Points `function` at what a library opened with dlopen calls `name`; says whether it has it.
template <class Function>
bool bindSymbol(void* library, const char* name, Function& function) {
    function = reinterpret_cast<Function>(dlsym(library, name));  // NOLINT(*-reinterpret-cast): how dlsym is used
    return function != nullptr;
}

/// Where the library of that file name is to be had, gives `handler` to its function `setter`, as one that is to take
/// its messages for as long as the process lives: the library is never closed, so that it keeps the handler for
/// whoever else opens it.
template <class Setter, class Handler>
void setLibraryHandler(const char* library, const char* setter, Handler handler) {
    void* const opened = dlopen(library, RTLD_NOW | RTLD_LOCAL);
    Setter set = nullptr;
    if (opened != nullptr && bindSymbol(opened, setter, set)) set(handler);
}

}  // namespace engine
