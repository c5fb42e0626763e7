#pragma once

#include "platform/tween/Tween.h"
#include "wendle/Runtime/Components/CachedComponent.h"

namespace Wendle {

class WCollectConfig;
class WCollectDestination;

/// Starts the effect in which items appear at a point, spread out, and fly to a counter.
class WCollectHelper {
public:
    /// `onComplete` is called when the last item is gone, or at once when no destination receives the config.
    static void Spawn(Platform::Ref<WCollectConfig> config, int count, const Platform::Vector3& position,
                      Platform::Callback<> onComplete = {});
};

/// One running effect. Its items are its children, and it destroys itself after the last.
class WCollect : public CachedComponent {
public:
    void Construct(Platform::Ref<WCollectConfig> config, Platform::Ref<WCollectDestination> destination, int count,
                   Platform::Callback<> onComplete);

private:
    void SpawnItem(int index);
    void StartEmptyCheck();
    void EndIfEmpty();

    Platform::Ref<WCollectConfig> _config;
    Platform::Ref<WCollectDestination> _destination;
    Platform::Tween _tween;
    Platform::Callback<> _onComplete;
};

}  // namespace Wendle
