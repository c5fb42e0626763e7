#pragma once

#include <string>

#include "platform/assets/Asset.h"
#include "platform/audio/Wave.h"

namespace Platform {

/// A `.wav` file under `assets/`. It keeps only its length: a sound card reads the samples when it first plays the clip
/// and holds them itself, so that they are never in memory twice, and not at all where there is no card.
class AudioClip final : public Asset {
public:
    /// Reads the whole file, so that a broken one is found when it is loaded. Throws when it is not a sound.
    explicit AudioClip(std::string file);

    /// In seconds.
    float length() const { return _length; }

    /// Reads the file again. Throws when it can no longer be read.
    Wave Read() const;

private:
    std::string _file;
    float _length;
};

}  // namespace Platform
