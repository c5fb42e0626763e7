#pragma once

#include "platform/core/Event.h"
#include "platform/tween/Tween.h"
#include "wendle/Runtime/Components/CachedComponent.h"

namespace Wendle {

/// Destroys its object, or only switches it off, a while after each time it is enabled.
class SceneObjectAutoDestruct final : public CachedComponent {
public:
    static void Describe(Platform::Fields<SceneObjectAutoDestruct>& fields);

    void Destruct();

    /// Raised whenever the component is disabled, by the timer or not.
    Platform::Event<Platform::Ref<Platform::SceneObject>> eventDestruct;

private:
    void OnEnable() override;
    void OnDisable() override;

    float _delay = 0.f;  ///< Seconds of scaled time.
    bool _deactiveOnly = false;
    Platform::Tween _tween;
};

}  // namespace Wendle
