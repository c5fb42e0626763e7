#pragma once

#include "platform/core/Event.h"
#include "wendle/Runtime/Components/CachedComponent.h"

namespace Wendle {

class WCollectConfig;

/// A counter that items fly to. While it is enabled it receives the effects of its config.
class WCollectDestination : public CachedComponent {
public:
    static void Describe(Platform::Fields<WCollectDestination>& fields);

    Platform::Vector3 position() const { return (_target ? _target : transform())->position(); }
    Platform::Ref<WCollectConfig> config() const { return _config; }

    void ReturnBegin(int valueCount, int spawnCount);
    void Return();
    void ReturnEnd() { eventReturnEnd.Raise(); }

    Platform::Event<int> eventReturnBegin;  ///< With the number of values on their way.
    Platform::Event<float> eventReturn;     ///< With the fraction of the expected items that has arrived.
    Platform::Event<> eventReturnEnd;

private:
    void OnEnable() override;
    void OnDisable() override;

    Platform::Ref<Platform::Transform> _target;  ///< Its own when none is set.
    Platform::Ref<WCollectConfig> _config;
    int _returnExpect = 0;
    int _returnCount = 0;
};

/// Which destination receives each config: of those enabled, the latest.
class WCollectDestinationHelper {
public:
    static void Push(WCollectDestination& destination);

    /// Takes out that destination, wherever it is in the stack.
    static void Pop(WCollectDestination& destination);
    static Platform::Ref<WCollectDestination> Get(Platform::Ref<WCollectConfig> config);
};

}  // namespace Wendle
