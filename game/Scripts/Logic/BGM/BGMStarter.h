/*
 * Declares a component that holds one audio config, set through its fields, and acts on it at
 * start.
 */
#pragma once

#include "platform/scene/Component.h"
#include "wendle/Runtime/Audio/AudioConfig.h"

namespace Game {

/// Names its scene's music.
class BGMStarter final : public Platform::Component {
public:
    static void Describe(Platform::Fields<BGMStarter>& fields);

private:
    void OnStart() override;

    Platform::Ref<Wendle::AudioConfig> _bgm;
};

}  // namespace Game
