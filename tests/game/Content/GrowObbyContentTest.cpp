/*
 * Decides by geometry alone whether a stage can be crossed without growing or shrinking. Rays find
 * the places to stand, body-sized sweeps test the hops between them, and a search spreads from the
 * start of the stage until no new place can be reached. The stage is passable if one of the
 * reached places is close to the next checkpoint.
 */
#include <algorithm>

#include "game/Scripts/Factory/FactoryGrowObby.h"
#include "game/Scripts/Logic/GrowObby/GrowObby.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "tests/support/EngineTest.h"

namespace Game {
namespace {

using namespace Platform;

// What a daring player can do at size 1, using all of the grace time.
constexpr float kLongestGap = 5.f;
constexpr float kHighestLedge = 2.45f;

// The capsule reaches from 0.05 to 1.85 above the feet. The small gap below keeps a level sweep
// from touching the ground it stands on.
Capsule BodyAt(const Vector3& feet) {
    return {feet + kUp * 0.45f, feet + kUp * 1.45f, 0.4f};
}

bool IsClear(const Vector3& from, const Vector3& to) {
    return !Physics::Sweep(BodyAt(from), to - from, Distance(from, to));
}

/// The places of a stage where there is ground that does not kill, on a grid.
std::vector<Vector3> FootholdsOf(const Transform& stage, float length) {
    std::vector<Vector3> footholds;
    for (float z = 0.f; z <= length; z += 0.5f) {
        for (float x = -8.f; x <= 8.f; ++x) {
            Vector3 from = stage.TransformPoint({x, 20.f, z});
            // Goes on from just below each hit, so floors under other floors are found too. Ground
            // tagged Kill is left out, but the search continues beneath it.
            while (const auto hit = Physics::Raycast(from, -kUp, 30.f)) {
                if (hit->collider->tag() != "Kill") {
                    footholds.push_back(hit->point);
                }
                from = hit->point - kUp * 0.01f;
            }
        }
    }
    return footholds;
}

/// Straight up, across and down, with room for the body all the way.
bool CanHop(const Vector3& from, const Vector3& to) {
    // Only the rise is limited, so a drop of any depth is allowed.
    if (Length(ProjectOnPlane(to - from, kUp)) > kLongestGap || to.y - from.y > kHighestLedge) {
        return false;
    }
    // Tries the lowest possible crossing, which fits under a low ceiling, and then the full jump
    // height, which clears an obstacle. From 0 to a ledge at 1, these are 1 and 2.45.
    return std::ranges::any_of(std::array{std::max(from.y, to.y), from.y + kHighestLedge}, [&](float height) {
        const Vector3 up{from.x, height, from.z};
        const Vector3 over{to.x, height, to.z};
        return IsClear(from, up) && IsClear(up, over) && IsClear(over, to);
    });
}

bool CanBeCrossedAtSizeOne(const Transform& stage, const Vector3& goal) {
    std::vector<Vector3> unreached = FootholdsOf(stage, stage.InverseTransformPoint(goal).z);
    std::vector<Vector3> reached{stage.position()};
    // Goes by index because the vector grows during the loop. Each place moves from unreached to
    // reached just once, so the search ends.
    for (size_t next = 0; next < reached.size(); ++next) {
        std::erase_if(unreached, [&](const Vector3& place) {
            return CanHop(reached[next], place) && (reached.push_back(place), true);
        });
    }
    return std::ranges::any_of(reached, [&](const Vector3& place) { return Distance(place, goal) < 1.f; });
}

using GrowObbyContent = Testing::EngineTest;

TEST_F(GrowObbyContent, OnlyTheFirstStageCanBeCrossedWithoutChangingSize) {
    Spawn("use: Levels/GrowObby/Course");
    const auto& checkpoints = GrowObby_StageManager::checkpoints();
    EXPECT_GE(checkpoints.size(), 12u);
    EXPECT_EQ(std::ssize(checkpoints), FactoryGrowObby::checkpointCount());
    for (size_t index = 0; index + 1 < checkpoints.size(); ++index) {
        const Vector3 goal = checkpoints[index + 1]->transform()->position();
        // The first stage must be passable and the later ones must not be, so a failure can mean
        // either too hard or too easy.
        EXPECT_EQ(CanBeCrossedAtSizeOne(*checkpoints[index]->transform(), goal), index == 0) << "stage " << index + 1;
    }
}

}  // namespace
}  // namespace Game
