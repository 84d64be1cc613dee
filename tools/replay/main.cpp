/*
 * Plays one script from the command line. The options fill an Arguments, from which run reads the
 * script, sets up a Player and plays it. Failures leave run as exceptions, and cli::run is given
 * the call to run as the program's body.
 */
#include <cstdlib>

#include "cli/CommandLine.hpp"
#include "engine/desktop/Desktop.hpp"
#include "engine/files/ScratchFolder.hpp"
#include "engine/render/gl/GlWindow.hpp"
#include "replay/Commands.hpp"
#include "replay/Player.hpp"

namespace {

struct Arguments {
    std::string script;
    // Empty means that the run works in a scratch folder.
    std::string dataDir;
    std::string out = ".";
    std::string size = "640x960";
    std::uint64_t seed = 1;
    bool isSimulator = false;
};

// The options are bound to the fields by reference, so the arguments have to outlive the parsing.
// The defaults in the help texts are written by hand and have to match those in Arguments.
void describeOptions(CLI::App& program, Arguments& arguments) {
    program.add_option("SCRIPT", arguments.script, "The commands to play")->required();
    program.add_option("--data-dir", arguments.dataDir, "Keep progress and photos here (else a fresh install)")
        ->type_name("DIR");
    program.add_option("--size", arguments.size, "The size of the screen (640x960)")->type_name("WxH");
    program.add_option("--seed", arguments.seed, "The seed of the game and of the monkey (1)")->type_name("N");
    program.add_option("--out", arguments.out, "Write the shots here")->type_name("DIR");
    program.add_flag("--simulator", arguments.isSimulator, "Run as the simulator");
    program.footer(replay::describeCommands());
}

void run(const Arguments& arguments) {
    // The shots are drawn in windows of their own, whose graphics libraries would otherwise speak of their driver.
    engine::quietGraphicsLibraries();
    // The size and the whole script are checked before the player is made, because its constructor
    // already starts the game.
    const auto size = engine::parseWindowSize(arguments.size);
    if (!size) throw CLI::ValidationError("--size", "expected WxH, as in 640x960");
    const replay::Script script = replay::readScript(arguments.script);

    // Declared before the player so that it is destroyed after it: the game may use the folder
    // until it ends.
    const engine::ScratchFolder freshInstall;
    const std::filesystem::path data = arguments.dataDir.empty() ? freshInstall.path().string() : arguments.dataDir;
    replay::Player player({
        .resourcesFolder = engine::findResources("mellotop"),
        .dataFolders = engine::DesktopFolders::prepare("mellotop", data),
        .shotsFolder = arguments.out,
        .screenPixels = size->bounds().size(),
        .seed = arguments.seed,
        .isSimulator = arguments.isSimulator,
    });
    replay::play(script, player);
    // Quitting comes before the check so that an error raised while the game ends still fails the
    // run; the player's destructor would end the game too late for that.
    player.quit();
    player.throwIfUnhandled();
}

}  // namespace

// What escapes is a mistake in declaring the options, which the first start shows.
int main(int argc, char** argv) {  // NOLINT(bugprone-exception-escape)
    Arguments arguments;
    CLI::App program("Plays Mellotop from a script: the real game, without a screen, on a virtual clock.",
                     "mellotop-replay");
    describeOptions(program, arguments);
    return cli::run(program, argc, argv, [&] {
        run(arguments);
        return EXIT_SUCCESS;
    });
}
