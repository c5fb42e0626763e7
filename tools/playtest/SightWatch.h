#pragma once

// Watches, every frame, whether the camera keeps the player in sight, from the solids that the picture would show:
//
//     watch.Look(game.frameSeconds());  // After each frame.
//     reply.Set("sightBlocked", Data::Number(watch.longestBlocked()));
//
// The player counts as hidden while opaque solids stand between the camera and each of three points on the living
// character, at its feet, its middle and its head; its own parts do not count. The camera counts as inside while its
// eye or a corner of its near plane is in a solid that reads as a wall. Each gives the longest spell, in seconds,
// since the scene began.

#include "platform/camera/DrawnSolids.h"
#include "platform/core/Object.h"

namespace Platform {
struct Scene;
}

namespace Playtest {

class SightWatch : public Platform::Object {
public:
    SightWatch();

    /// For a frame of that many seconds, just run.
    void Look(double seconds);

    double longestBlocked() const { return _blocked.longest; }
    double longestInside() const { return _inside.longest; }

private:
    struct Spell {
        double current = 0.;
        double longest = 0.;

        void Continue(bool holds, double seconds);
    };

    void OnSceneChanged(const Platform::Scene&, const Platform::Scene&);

    Platform::DrawnSolids _solids;
    Spell _blocked;
    Spell _inside;
};

}  // namespace Playtest
