#pragma once

#include <string_view>
#include <vector>

namespace Sounds {

struct Note {
    int step = 0;     ///< Where it starts.
    int steps = 1;    ///< How long it is held.
    float hertz = 0;  ///< Zero for a hit without pitch.
};

/// A line of music, written one word to a step: `C4` or `F#3` is a note, `C4+E4+G4` a chord, `x` a hit without pitch,
/// `-` holds what came before and `.` is a rest. `|` is a bar line, for the reader alone.
struct Score {
    /// Throws std::invalid_argument for a word that is none of the above.
    static Score Parse(std::string_view text);

    std::vector<Note> notes;
    int steps = 0;
};

}  // namespace Sounds
