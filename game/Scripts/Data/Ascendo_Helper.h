#pragma once

namespace Game {

class Ascendo_Helper {
public:
    /// The share of the tower that has been climbed; a little below 0 before the first checkpoint.
    static float GetProgress();
};

}  // namespace Game
