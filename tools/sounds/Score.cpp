/*
 * Turns a line of music, written as words, into notes with a start, a length and a pitch.
 * `Score::Parse` counts one step for each word except a bar line, and asks `HertzOf` for the pitch
 * of each name in a chord.
 */
#include "tools/sounds/Score.h"

#include <cmath>
#include <sstream>
#include <stdexcept>
#include <string>

namespace Sounds {
namespace {

float HertzOf(const std::string& name) {
    if (name == "x") {
        return 0;
    }
    // The place in this string is the number of semitones above C, with the spaces standing for
    // the sharps: D is 2, F is 5, B is 11.
    const size_t letter = std::string_view("C D EF G A B").find(name.front());
    const bool isSharp = name.size() == 3 && name[1] == '#';
    const int octave = name.back() - '0';
    if (letter == std::string_view::npos || name.size() != (isSharp ? 3u : 2u) || octave < 0 || octave > 9) {
        throw std::invalid_argument("'" + name + "' is not a note; write one like C4 or F#3");
    }
    // C4 gives 0 - 9 = -9 and so about 261.6 Hz; F#3 gives 5 + 1 - 12 - 9 = -15, about 185 Hz.
    const int semitonesFromA4 = static_cast<int>(letter) + (isSharp ? 1 : 0) + 12 * (octave - 4) - 9;
    return 440.f * std::exp2(static_cast<float>(semitonesFromA4) / 12);
}

}  // namespace

Score Score::Parse(std::string_view text) {
    Score score;
    std::istringstream words{std::string(text)};
    for (std::string word; words >> word;) {
        if (word == "|") {
            continue;
        }
        if (word == "-") {
            for (Note& note : score.notes) {
                // Only notes that end exactly here grow, so all of a chord is held, but nothing
                // before a rest. In `C4 - -` the note goes from 1 step to 2 and then 3.
                note.steps += note.step + note.steps == score.steps ? 1 : 0;
            }
        } else if (word != ".") {
            std::istringstream chord(word);
            for (std::string name; std::getline(chord, name, '+');) {
                // An empty name, as in `C4++E4`, is replaced by the whole word, which `HertzOf`
                // then rejects and quotes; it could not take the first letter of an empty one.
                score.notes.push_back({.step = score.steps, .hertz = HertzOf(name.empty() ? word : name)});
            }
        }
        ++score.steps;
    }
    return score;
}

}  // namespace Sounds
