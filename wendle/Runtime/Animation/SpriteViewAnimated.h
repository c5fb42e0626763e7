#pragma once

#include "platform/render/SpriteView.h"
#include "platform/tween/Sequence.h"
#include "wendle/Runtime/Components/CachedComponent.h"

namespace Wendle {

/// Flips a sprite view through a list of frames, from the first each time it is enabled.
class SpriteViewAnimated : public CachedComponent {
public:
    static void Describe(Platform::Fields<SpriteViewAnimated>& fields);

    /// Built on first use.
    Platform::Sequence sequence();
    void SetFrame(int frameIndex);

private:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;

    std::vector<Platform::Ref<Platform::Sprite>> _frames;
    int _fps = 30;
    int _loopCount = 0;
    Platform::LoopType _loopType = Platform::LoopType::Restart;
    Platform::Ref<Platform::SpriteView> _spriteView;
    Platform::Sequence _sequence;
};

}  // namespace Wendle
