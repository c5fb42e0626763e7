#pragma once

#include "platform/core/Ref.h"
#include "platform/core/RunState.h"

namespace Game {

class TheFloorIsLava_Level;
class TheFloorIsLava_LevelConfig;

/// What the mode keeps across scene changes.
class TheFloorIsLava_Static {
public:
    /// The running level.
    static Platform::Ref<TheFloorIsLava_Level>& level() { return state()._level; }

    /// The level to start without the selector: set when one is spawned, and cleared only by a win.
    static Platform::Ref<TheFloorIsLava_LevelConfig>& levelConfig() { return state()._levelConfig; }

private:
    static TheFloorIsLava_Static& state() { return Platform::RunState<TheFloorIsLava_Static>::Get(); }

    Platform::Ref<TheFloorIsLava_Level> _level;
    Platform::Ref<TheFloorIsLava_LevelConfig> _levelConfig;
};

}  // namespace Game
