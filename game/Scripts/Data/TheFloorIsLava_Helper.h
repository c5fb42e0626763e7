#pragma once

namespace Game {

class TheFloorIsLava_Helper {
public:
    /// The share of the levels that have been completed.
    static float GetProgress();
};

}  // namespace Game
