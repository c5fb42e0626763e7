#pragma once

#include "platform/flow/Flow.h"
#include "platform/scene/Component.h"

namespace Game {

class Parrix_Player;
class UIPointerClick;

/// Teaches the block, once: when the ball first comes within reach, time stops until the player taps the prompt.
class Parrix_Tutorial final : public Platform::Component {
public:
    static void Describe(Platform::Fields<Parrix_Tutorial>& fields);

private:
    void OnWake() override;
    void OnFrame() override;
    bool IsBallClosingIn() const;
    void Block();
    Platform::Flow<> ReduceTimeScaleOverTime(float duration);

    Platform::Ref<Platform::Transform> _ball;
    Platform::Ref<Parrix_Player> _player;
    Platform::Ref<Platform::Transform> _canvas;  ///< The prompt; inactive until then.
    Platform::Ref<UIPointerClick> _click;

    Platform::FlowHandle _slowing;
};

}  // namespace Game
