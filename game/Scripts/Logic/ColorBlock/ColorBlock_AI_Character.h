#pragma once

#include "platform/flow/Flow.h"
#include "platform/scene/Component.h"

namespace Game {

class AI;
class ColorBlock_Platform;

/// An opponent that runs to the right colour for a set number of rounds, and then wanders over wrong ones.
class ColorBlock_AI_Character : public Platform::Component {
public:
    static void Describe(Platform::Fields<ColorBlock_AI_Character>& fields);

    void Construct(int surviveCount) { _surviveCount = surviveCount; }

private:
    void OnWake() override;
    void OnStart() override;
    void OnDestroy() override;

    Platform::Flow<> StrollOff();
    void RunTo(Platform::Ref<ColorBlock_Platform> platform);
    void StaticBus_ColorBlock_RoundStart();
    void AI_EventChaseComplete();
    void AI_EventIdleComplete();

    int _surviveCount = 0;    ///< Rounds that it will still survive.
    bool _isSurvive = false;  ///< Whether this round is one of them.
    Platform::Ref<AI> _ai;
};

}  // namespace Game
