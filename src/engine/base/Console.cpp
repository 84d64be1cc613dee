/*
 * Sends lines to the runtime's console function if one is set, otherwise to standard output,
 * flushed at once.
 */
#include "engine/base/Console.hpp"

#include <iostream>

#include "engine/Runtime.hpp"

namespace engine {

void printLine(std::string_view line) {
    if (hasRuntime() && runtime().options().console) {
        runtime().options().console(line);
    } else {
        std::cout << line << '\n' << std::flush;
    }
}

}  // namespace engine
