// mellotop-floor PICTURE [FRAMES]: the yardstick's own program, whose launch and memory the game's are measured
// against. It says "first picture" on its standard output once the first frame is shown, then draws the rest.

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include "floor/Floor.hpp"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fputs("usage: mellotop-floor PICTURE [FRAMES]\n", stderr);
        return EXIT_FAILURE;
    }
    try {
        bench::Floor floor(640, 960, argv[1]);
        const int frames = argc > 2 ? std::stoi(argv[2]) : 1;
        for (int frame = 0; frame < frames; ++frame) {
            floor.drawFrame();
            if (frame == 0) {
                std::puts("first picture");
                std::fflush(stdout);
            }
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "mellotop-floor: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
