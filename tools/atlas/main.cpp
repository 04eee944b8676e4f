/*
 * Picks one of three builders by the first argument and the number of arguments, and hands it the
 * paths.
 */
#include <exception>
#include <string>
#include <vector>

#include <fmt/core.h>

#include "Builders.h"

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    // A finished build returns 0 at once. Wrong arguments print the usage, an exception prints its
    // message, and both end in the 1 below, so a calling script can tell that the build failed.
    try {
        if (arguments.size() == 4 && arguments[0] == "sprites") {
            hearthline::BuildSpriteAtlas(arguments[1], arguments[2], arguments[3]);
            return 0;
        }
        if (arguments.size() == 3 && arguments[0] == "mips") {
            hearthline::BuildMips(arguments[1], arguments[2]);
            return 0;
        }
        if (arguments.size() == 3 && arguments[0] == "font") {
            hearthline::BuildFont(arguments[1], arguments[2]);
            return 0;
        }
        fmt::print(stderr,
                   "usage: hearthline-atlas sprites SVG_DIR PNG_DIR OUTPUT\n"
                   "       hearthline-atlas mips PNG_FILE OUTPUT\n"
                   "       hearthline-atlas font TTF_FILE OUTPUT\n");
    } catch (const std::exception& error) {
        fmt::print(stderr, "hearthline-atlas: {}\n", error.what());
    }
    return 1;
}
