#pragma once

#include "platform/assets/Asset.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector.h"

namespace Platform {
class AudioClip;

template <class T>
class Fields;
}  // namespace Platform

namespace Wendle {

/// Which of the player's two volumes a sound follows.
enum class AudioType { Sound, Music };

/// A sound and how to play it. Every sound field of the game holds one.
class AudioConfig final : public Platform::Asset {
public:
    static void Describe(Platform::Fields<AudioConfig>& fields);

    /// For a config made at run time.
    void Construct(Platform::Ref<Platform::AudioClip> clip) { _clip = clip; }

    Platform::Ref<Platform::AudioClip> clip() const { return _clip; }
    AudioType type() const { return _type; }
    bool is3D() const { return _is3D; }
    Platform::Vector2 distance() const { return _distance; }
    float volumeScale() const { return _volumeScale; }

private:
    Platform::Ref<Platform::AudioClip> _clip;
    AudioType _type = AudioType::Sound;
    bool _is3D = false;
    Platform::Vector2 _distance{1.f, 10.f};  ///< From the camera: full volume up to x, silent from y.
    float _volumeScale = 1.f;                ///< From 0 to 1.
};

}  // namespace Wendle
