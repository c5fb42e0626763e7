#pragma once

#include <memory>
#include <vector>

#include "game/Scripts/Logic/Character/ICharacterCollidable.h"
#include "platform/render/Material.h"
#include "platform/tween/Tween.h"
#include "wendle/Runtime/Components/CachedComponent.h"

namespace Platform {
class MeshRenderer;
}

namespace Wendle {
class AudioConfig;
}

namespace Game {

/// Fades away under a character and comes back.
class PlatformFade : public Wendle::CachedComponent, public ICharacterCollidable {
public:
    static void Describe(Platform::Fields<PlatformFade>& fields);

    /// Neither fading nor away.
    bool isSolid() const { return !_tween.isAlive(); }

    /// Seconds it goes on holding a character: none while away, and without end until it is touched.
    float secondsLeft() const;

    void OnCollisionEnter(Character& character) override;

private:
    /// Which sound is next. All fading platforms share it, so a run across them plays a tune.
    static int& s_triggerIndex();

    void OnStart() override;
    void OnDestroy() override;

    void OnFadeComplete();

    Platform::Ref<Platform::MeshRenderer> _renderer;
    float _fadeDuration = 0.75f;  ///< Seconds.
    float _appearDelay = 2.f;     ///< Seconds spent away.
    std::vector<Platform::Ref<Wendle::AudioConfig>> _sfxTrigger;
    Platform::Tween _tween;
    Platform::Ref<Platform::Material> _materialOrigin;
    std::unique_ptr<Platform::Material> _materialFading;
};

}  // namespace Game
