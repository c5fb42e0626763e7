#pragma once

#include "game/Scripts/Logic/Props/LevelBounds.h"
#include "game/Scripts/Logic/TheFloorIsLava/TheFloorIsLava_LevelPoints.h"
#include "wendle/Runtime/Components/CachedComponent.h"

namespace Game {

/// The root of a level: how its lava behaves.
class TheFloorIsLava_Level : public Wendle::CachedComponent {
public:
    static void Describe(Platform::Fields<TheFloorIsLava_Level>& fields);

    Platform::Ref<TheFloorIsLava_LevelPoints> points() const { return _points; }
    int lavaDelay() const { return _lavaDelay; }
    float lavaDuration() const { return _lavaDuration; }
    float lavaHeight() const { return _lavaHeight; }
    const LevelBounds& bounds() const { return _bounds; }

private:
    Platform::Ref<TheFloorIsLava_LevelPoints> _points;
    int _lavaDelay = 10;         ///< The countdown starts from this.
    float _lavaDuration = 20.f;  ///< Seconds that the lava takes to rise by `_lavaHeight`. Both must be positive.
    float _lavaHeight = 10.f;    ///< Where in the world it stops.
    LevelBounds _bounds;         ///< The lava is as wide as this, and starts at its bottom.
};

}  // namespace Game
