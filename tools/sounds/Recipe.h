#pragma once

#include <string>
#include <vector>

namespace Platform {
template <class T>
class Fields;
}

namespace Sounds {

enum class Timbre { Sine, Triangle, Square, Saw, Pluck, Marimba, Bell, Metal, Noise };

/// One instrument playing one line. Times are in seconds.
struct Voice {
    static void Describe(Platform::Fields<Voice>& fields);

    Timbre timbre = Timbre::Sine;
    std::string notes = "x";  ///< See `Score`.
    float step = 0.1f;        ///< The length of one word of `notes`.
    float at = 0.f;           ///< When the line starts.
    int times = 1;            ///< How often it is played.
    float gain = 1.f;

    float attack = 0.003f;  ///< The rise of each note.
    float decay = 0.f;      ///< In this time a note falls to a third; 0 holds it level.
    float release = 0.04f;  ///< Its fade once it is no longer held.

    float glide = 0.f;     ///< Semitones that the pitch moves while a note is held.
    float vibrato = 0.f;   ///< Semitones.
    float lowPass = 0.f;   ///< Hertz; 0 for none.
    float highPass = 0.f;  ///< Hertz; 0 for none.
    float sweep = 0.f;     ///< Octaves that both filters move while a note is held.
};

/// One clip.
struct Recipe {
    static void Describe(Platform::Fields<Recipe>& fields);

    std::string name;
    std::vector<Voice> voices;
    float peak = 0.7f;  ///< Of full scale.
    float room = 0.f;   ///< How much echo, from 0 to about 1.
    float loop = 0.f;   ///< The length in seconds of a clip that repeats without a seam; 0 for one that does not.
};

}  // namespace Sounds
