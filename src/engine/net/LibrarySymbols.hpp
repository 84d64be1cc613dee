#pragma once

#include <dlfcn.h>

namespace engine {

/// Points `function` at what a library opened with dlopen calls `name`; says whether it has it.
template <class Function>
bool bindSymbol(void* library, const char* name, Function& function) {
    function = reinterpret_cast<Function>(dlsym(library, name));  // NOLINT(*-reinterpret-cast): how dlsym is used
    return function != nullptr;
}

}  // namespace engine
