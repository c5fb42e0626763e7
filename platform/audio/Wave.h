#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

/// The content of a WAV file. Only 16-bit mono is used, since only mono can be placed in the world.
struct Wave {
    /// Throws std::runtime_error for anything but a whole file of 16-bit mono PCM.
    static Wave Decode(std::string_view bytes);
    std::string Encode() const;

    float seconds() const { return static_cast<float>(samples.size()) / static_cast<float>(sampleRate); }

    int sampleRate = 0;
    std::vector<int16_t> samples;
};

}  // namespace Platform
