#include "platform/camera/OrbitRig.h"

#include <fmt/core.h>

#include <functional>

#include "tests/support/EngineTest.h"

namespace Platform {
namespace {

constexpr float kHeadHeight = 1.4f;
constexpr float kGravity = 30.f;
constexpr float kWalkSpeed = 6.f;

/// A ledge whose top is at height 0 and whose front edge is at z = 5, a head on it, and a rig that follows the head.
/// `below` adds what lies under the edge.
class OrbitRigTest : public Testing::EngineTest {
protected:
    void Build(const std::string& below = "") {
        const Ref<SceneObject> root = Spawn(fmt::format(R"({{children: [
            {{at: [0, -0.5, 0], scale: [10, 1, 10], BoxCollider: {{}}}},
            {below}
            {{name: Camera, at: [0, 4, -7]}},
            {{name: Head, at: [0, {head}, 0]}},
            {{name: Rig, OrbitRig: {{_camera: Camera, _follow: Head}}}}]}})",
                                                        fmt::arg("below", below), fmt::arg("head", kHeadHeight)));
        head = root->FindChild("Head")->transform();
        camera = root->FindChild("Camera")->transform();
        RunSeconds(1.);
        standingHeight = camera->position().y - head->position().y;
    }

    /// Moves the head each frame as `step` says, from its place and speed, for that long.
    void Move(double seconds, const std::function<void(Vector3& at, Vector3& velocity, float dt)>& step) {
        const float dt = 1.f / static_cast<float>(framesPerSecond);
        for (double left = seconds; left > 0.; left -= dt) {
            Vector3 at = head->position();
            step(at, velocity, dt);
            head->SetPosition(at);
            RunFrames();
            lowestCamera = std::min(lowestCamera, camera->position().y);
        }
    }

    /// Walks along +z for that long, on past the edge as if on a bridge that ends there, then falls to `floor`.
    void WalkOffAndFall(float floor, double walk = 1.) {
        Move(walk, [](Vector3& at, Vector3&, float dt) { at.z += kWalkSpeed * dt; });
        Move(4., [floor](Vector3& at, Vector3& velocity, float dt) {
            velocity.y -= kGravity * dt;
            at.y = std::max(floor, at.y + velocity.y * dt);
            velocity.y = at.y == floor ? 0.f : velocity.y;
        });
    }

    Ref<Transform> head;
    Ref<Transform> camera;
    Vector3 velocity;
    float standingHeight = 0.f;  ///< Of the camera over the head.
    float lowestCamera = 1e9f;
};

TEST_F(OrbitRigTest, StaysOverTheEdgeOfAFallThatEndsInMidAir) {
    Build();
    WalkOffAndFall(-20.f);  // A fall that kills stops the faller where it dies.
    EXPECT_EQ(head->position().y, -20.f);
    // Never lower than a few units under the edge, and never down in the drop with the faller.
    EXPECT_GT(lowestCamera, 0.f);
    EXPECT_GT(camera->position().y, 0.f);
    // The ledge hides the faller, so it looks on over the edge.
    EXPECT_GT(Angle(camera->forward(), head->position() - camera->position()), 30.f);
}

TEST_F(OrbitRigTest, LooksDownAfterAFallThatTheEdgeDoesNotHide) {
    Build();
    WalkOffAndFall(-20.f, 2.);
    EXPECT_GT(camera->position().y, 0.f);
    EXPECT_LT(Angle(camera->forward(), head->position() - camera->position()), 15.f);
}

TEST_F(OrbitRigTest, ComesDownWhenAFallLands) {
    Build("{at: [0, -10.5, 20], scale: [10, 1, 30], BoxCollider: {}},");
    const float landed = -10.f + kHeadHeight;
    WalkOffAndFall(landed);
    EXPECT_EQ(head->position().y, landed);
    EXPECT_NEAR(camera->position().y - landed, standingHeight, 0.1f);
}

TEST_F(OrbitRigTest, FollowsAWalkDownASteepSlope) {
    // Down from the back edge at 45 degrees, towards the camera, as fast as a character walks.
    Build(
        "{ConvexCollider: {_points: [[-5, 0, -5], [5, 0, -5], [-5, -10, -5], [5, -10, -5], [-5, -10, -15], "
        "[5, -10, -15]]}},");
    Move(5. / kWalkSpeed, [](Vector3& at, Vector3&, float dt) { at.z -= kWalkSpeed * dt; });
    Move(10. / kWalkSpeed, [](Vector3& at, Vector3&, float dt) {
        at.z -= kWalkSpeed * dt;
        at.y -= kWalkSpeed * dt;
    });
    Move(1., [](Vector3&, Vector3&, float) {});
    EXPECT_NEAR(head->position().y, -10.f + kHeadHeight, 0.1f);
    EXPECT_NEAR(camera->position().y - head->position().y, standingHeight, 0.1f);
}

}  // namespace
}  // namespace Platform
