/*
 * Turns the command line into desktop options and runs the game with them. main fills the options
 * with defaults, describeOptions binds each program option to a field or a callback, and the
 * function given to cli::run starts the desktop with that same object.
 */
#include <cstdlib>

#include "cli/CommandLine.hpp"
#include "engine/desktop/Desktop.hpp"
#include "game/Start.hpp"

namespace {

// The program keeps references into `options` after this returns, so `options` must live as long
// as the program can still parse.
void describeOptions(CLI::App& program, engine::DesktopOptions& options) {
    const auto setSize = [&options](const std::string& text) {
        const auto size = engine::parseWindowSize(text);
        // Thrown before the assignment, so a rejected text leaves the default size in place.
        if (!size) throw CLI::ValidationError("--size", "expected WxH, each from 100 to 8192, as in 640x960");
        options.size = *size;
    };
    const auto setDataDir = [&options](const std::string& folder) { options.dataDir = folder; };

    // The version is joined to the space as adjacent literals, so the macro must expand to a
    // string literal.
    program.set_version_flag("--version", options.title + " " MELLOTOP_VERSION, "Print the version and exit");
    program.add_option_function<std::string>("--size", setSize, "The size of the window (640x960)")->type_name("WxH");
    program.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
    program
        .add_option_function<std::string>("--data-dir", setDataDir, "Keep progress, temporary files and photos here")
        ->type_name("DIR");
    program.add_flag("--simulator", options.simulator, "Run as the simulator, which keeps progress in plain files");
    program.add_flag("--first-picture", options.quitsAfterFirstPicture,
                     "Quit once the first picture is shown, saying so (to time a launch)");
}

}  // namespace

// What escapes is a mistake in declaring the options, which the first start shows.
int main(int argc, char** argv) {  // NOLINT(bugprone-exception-escape)
    engine::DesktopOptions options{.name = "mellotop", .title = "Mellotop"};
    CLI::App program("Make a waffle, from the egg to the last bite. Esc goes back.", options.name);
    describeOptions(program, options);
    // Captures by reference: the options are read when this function runs, not when it is made.
    return cli::run(program, argc, argv, [&] {
        engine::runOnDesktop(options, mellotop::start);
        return EXIT_SUCCESS;
    });
}
