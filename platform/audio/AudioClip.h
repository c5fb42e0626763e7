#pragma once

#include "platform/assets/Asset.h"
#include "platform/audio/Wave.h"

namespace Platform {

/// A `.wav` file under `assets/`.
class AudioClip final : public Asset {
public:
    explicit AudioClip(Wave wave) : _wave(std::move(wave)) {}

    const Wave& wave() const { return _wave; }

    /// In seconds.
    float length() const { return _wave.seconds(); }

private:
    Wave _wave;
};

}  // namespace Platform
