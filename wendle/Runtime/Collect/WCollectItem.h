#pragma once

#include "platform/tween/Sequence.h"
#include "wendle/Runtime/Components/CachedComponent.h"

namespace Platform {
class UiRect;
}  // namespace Platform

namespace Wendle {

class WCollectConfig;
class WCollectDestination;

/// One flying item: it plays its config's steps, is counted in, and destroys itself.
class WCollectItem : public CachedComponent {
public:
    void Construct(Platform::Ref<WCollectConfig> config, Platform::Ref<WCollectDestination> destination);

    const Platform::Sequence& sequence() const { return _sequence; }
    Platform::Ref<WCollectDestination> destination() const { return _destination; }
    Platform::Ref<Platform::UiRect> uiRect();

private:
    void Arrive();

    Platform::Sequence _sequence;
    Platform::Ref<WCollectDestination> _destination;
    Platform::Ref<Platform::UiRect> _uiRect;
};

}  // namespace Wendle
