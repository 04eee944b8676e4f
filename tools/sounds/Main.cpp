/*
 * Reads the score text named by the first argument, synthesises it and writes a wave file to the
 * second. A wrong argument count exits with 2, an exception with 1.
 */
#include "Synthesiser.h"
#include "platform/audio/Wave.h"

#include <fstream>
#include <iostream>

int main(int argumentCount, char** arguments) {
    if (argumentCount != 3) {
        std::cerr << "usage: hearthline-synth SOUND.notes SOUND.wav\n";
        return 2;
    }

    try {
        std::ifstream text(arguments[1]);
        if (!text) throw std::runtime_error("cannot be read");
        hearthline::WriteWave(arguments[2], hearthline::Synthesise(hearthline::ReadScore(text)));
    } catch (const std::exception& error) {
        std::cerr << arguments[1] << ": " << error.what() << '\n';
        return 1;
    }
}
