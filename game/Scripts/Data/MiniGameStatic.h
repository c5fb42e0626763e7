#pragma once

#include "game/Scripts/Factory/MiniGameConfig.h"
#include "platform/core/RunState.h"

namespace Game {

class MiniGameStatic {
public:
    /// The catalogue entry being played; absent on the home screen.
    static Platform::Ref<MiniGameConfig> current() { return Current::Get(); }
    static void SetCurrent(Platform::Ref<MiniGameConfig> config) { Current::Get() = config; }

private:
    using Current = Platform::RunState<Platform::Ref<MiniGameConfig>, MiniGameStatic>;
};

}  // namespace Game
