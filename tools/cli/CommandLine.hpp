#pragma once

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <functional>
#include <string>

#include <CLI/CLI.hpp>

namespace cli {

/// Parses the program's options and then does its work. A request for help or the version is answered; anything that
/// goes wrong, a wrong option too, ends the program with one line "name: what went wrong" and a failure status.
inline int run(CLI::App& program, int argc, char** argv, const std::function<int()>& work) {
    const std::string name = program.get_name();
    try {
        program.parse(argc, argv);
        return work();
    } catch (const CLI::Success& request) {
        return program.exit(request);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", name.c_str(), error.what());
    } catch (...) {
        std::fprintf(stderr, "%s: stopped by an unknown failure\n", name.c_str());
    }
    return EXIT_FAILURE;
}

}  // namespace cli
