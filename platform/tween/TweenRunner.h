#pragma once

#include "platform/tween/Tween.h"

namespace Platform {

/// The engine's side of the tweens.
class TweenRunner {
public:
    /// Moves on every tween of that mode, oldest first. One made meanwhile waits for the next time.
    static void Step(UpdateMode mode);

    /// Paused ones too; a sequence counts as one.
    static int liveCount();
};

}  // namespace Platform
