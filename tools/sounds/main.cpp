// Synthesises the game's sounds: make_sounds content/sounds
#include <iostream>

#include "sounds/track.h"

int main(int argc, char** argv)
{
    using namespace Quorvath::Sounds;

    if (argc != 2) {
        std::cerr << "usage: make_sounds FOLDER\n";
        return 2;
    }
    // All three albums are built before the first file is written. Names must differ across
    // albums, or a later sound would overwrite an earlier one.
    for (const Album& album : {Music(), Effects(), Surroundings()}) {
        for (const auto& [name, track] : album) {
            const auto file = std::filesystem::path(argv[1]) / (name + ".wav");
            // Stops at the first failure; files already written stay.
            if (!track.Write(file)) {
                std::cerr << "cannot write " << file << '\n';
                return 1;
            }
        }
    }
    return 0;
}
