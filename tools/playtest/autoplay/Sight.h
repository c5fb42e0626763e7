#pragma once

#include <span>
#include <unordered_map>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/physics/ConvexShape.h"
#include "platform/physics/SteppedPose.h"
#include "platform/scene/Transform.h"
#include "tools/playtest/autoplay/Memory.h"

namespace Platform {
class Collider;
class Mover;
}  // namespace Platform

namespace Playtest {

/// What the autoplayer has seen of the world around the player's character: what there is to stand on, climb or keep
/// away from, and where each thing that moves was. It takes a picture every frame and answers from the one taken a
/// reaction time ago. Only the player's own character is felt as it is now, as a person knows what their hands have
/// done.
///
///     Sight sight(0.3);
///     sight.Look();                            // every frame, before anything is decided
///     const Vector3 seen = sight.Seen(*transform, point);  // where a point of a moving thing was, in the world
class Sight {
public:
    enum class Kind { Solid, Deadly, Ladder };

    struct Glimpse {
        Platform::Ref<Platform::Collider> collider;  ///< None once it has been destroyed, like glass that broke.
        Platform::ConvexShape shape;                 ///< In the world, where it was.
        Kind kind = Kind::Solid;
        bool isFading = false;    ///< On its way out, or away for now.
        float secondsLeft = 0.f;  ///< Of holding a character, when fading: a person sees how faded it is.
    };

    /// Another character, such as an opponent: nothing to stand on, but a head that meets its feet stops a jump.
    struct Walker {
        Platform::Vector3 feet;
        float radius = 0.f;
        float height = 0.f;
    };

    /// Something that moves: a mover, or whatever kills and is moved otherwise, like lava.
    struct Thing {
        Platform::Ref<Platform::Transform> transform;
        Platform::Pose pose;  ///< As drawn.
        Platform::Ref<Platform::Mover> mover;
        Platform::Pose stepBefore;  ///< The mover's last two physics steps; `step` is what its timetable follows.
        Platform::Pose step;
    };

    /// Takes a point where something was seen to where it is now, or back.
    struct Shift {
        bool isNone = true;
        Platform::Quaternion turn;
        Platform::Vector3 offset;

        Platform::Vector3 Apply(const Platform::Vector3& point) const { return isNone ? point : turn * point + offset; }
        Platform::Vector3 Undo(const Platform::Vector3& point) const {
            return isNone ? point : Platform::Inverse(turn) * (point - offset);
        }
    };

    explicit Sight(double reaction) : _pictures(reaction) {}

    double reaction() const { return _pictures.reaction(); }

    /// Every frame.
    void Look();

    /// False until a picture is a reaction time old.
    bool hasSeen() const { return _pictures.Recall() != nullptr; }

    /// The physics step at which the picture was taken.
    int64_t step() const { return seen().step; }
    std::span<const Thing> things() const { return seen().things; }

    /// What lay within reach of a flight, around where the character is.
    std::span<const Glimpse> glimpses() const { return seen().glimpses; }

    /// The other characters within reach of a flight, where they were.
    std::span<const Walker> walkers() const { return seen().walkers; }

    /// The moving thing that carries that transform, itself or an ancestor; null for what stands still or was not seen.
    const Thing* CarrierOf(const Platform::Transform& transform) const;

    /// From where a point fixed to that transform was seen to where it is now.
    Shift SeenToLive(const Platform::Transform& transform) const;

    /// Where a point that is fixed to that transform, and lies at `live` now, was seen.
    Platform::Vector3 Seen(const Platform::Transform& transform, const Platform::Vector3& live) const {
        return SeenToLive(transform).Undo(live);
    }

private:
    struct Picture {
        int64_t step = 0;
        std::vector<Thing> things;
        std::vector<Glimpse> glimpses;
        std::vector<Walker> walkers;
        std::unordered_map<const Platform::Transform*, size_t> thingIndex;
    };

    const Picture& seen() const;
    void Survey();

    Memory<Picture> _pictures;
    std::vector<Platform::Ref<Platform::Transform>> _moving;  ///< Found by the last survey.
    std::vector<Platform::Ref<Platform::Collider>> _fading;   ///< The same: what fades, so that it is known while away.
    int64_t _surveyedAt = -1;
};

}  // namespace Playtest
