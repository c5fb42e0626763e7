#include "platform/camera/OrbitRig.h"

#include <fmt/core.h>

#include <functional>

#include "platform/physics/Physics.h"
#include "platform/render/Renderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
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
    void Build(const std::string& below = "", const std::string& rig = "") {
        const Ref<SceneObject> root =
            Spawn(fmt::format(R"({{children: [
            {{at: [0, -0.5, 0], scale: [10, 1, 10], BoxCollider: {{}}}},
            {below}
            {{name: Camera, at: [0, 4, -7]}},
            {{name: Head, at: [0, {head}, 0]}},
            {{name: Rig, OrbitRig: {{_camera: Camera, _follow: Head{rig}}}}}]}})",
                              fmt::arg("below", below), fmt::arg("head", kHeadHeight), fmt::arg("rig", rig)));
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

TEST_F(OrbitRigTest, ComesDownAfterAFallThatTheEdgeHides) {
    Build();
    WalkOffAndFall(-20.f);  // A fall that kills stops the faller where it dies.
    EXPECT_EQ(head->position().y, -20.f);
    // The ledge would hide the faller from over it, so the camera lets go of the top of the fall.
    const Vector3 toHead = head->position() - camera->position();
    EXPECT_FALSE(Physics::Raycast(camera->position(), toHead, Length(toHead)));
    EXPECT_LT(Angle(camera->forward(), toHead), 15.f);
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

TEST_F(OrbitRigTest, ComesInFrontOfASolidThatHasNoCollider) {
    // A slab without a collider between the head and where the camera stands, at z = -7.
    Build("{at: [0, 2, -3.5], MeshRenderer: {_size: [6, 6, 0.4]}},");
    EXPECT_GT(camera->position().z, -3.3f);
    EXPECT_LT(camera->position().z, 0.f);
}

TEST_F(OrbitRigTest, StaysLowUnderAWallOverADoorway) {
    // The head has just gone through a hole in a wall, whose top is a little over it. The way up to the camera meets
    // the face of the wall over the hole.
    Build(
        "{at: [0, 3.85, -1.5], scale: [6, 4.3, 1], BoxCollider: {}},"
        "{at: [-2, 0.85, -1.5], scale: [2, 1.7, 1], BoxCollider: {}},"
        "{at: [2, 0.85, -1.5], scale: [2, 1.7, 1], BoxCollider: {}},");
    // Under the wall, rather than up against the head.
    EXPECT_LT(camera->position().y, 2.f);
    EXPECT_LT(camera->position().z, -4.f);
}

TEST_F(OrbitRigTest, FadesAWalkerThatComesBetweenAndBringsItBack) {
    // On a layer that is no obstacle to the camera, like a character.
    Build(
        "{name: Walker, at: [0, 0, -3.5], layer: Character, Motor: {}, Body: {}, CapsuleCollider: {}, children: [{at: "
        "[0, 2, 0], MeshRenderer: {_size: [3, 4, 0.4]}}]},",
        ", _subject: Head, _subjectHeight: 0.1");
    const Ref<SceneObject> walker = World::FindNamed("Walker");
    const Ref<Renderer> renderer = walker->GetComponentInChildren<Renderer>();
    // Faded rather than backed away from.
    EXPECT_FLOAT_EQ(renderer->opacity(), 0.3f);
    EXPECT_LT(camera->position().z, -5.f);
    walker->transform()->SetPosition({20.f, 0.f, -3.5f});
    RunSeconds(0.5);
    EXPECT_FLOAT_EQ(renderer->opacity(), 1.f);
}

TEST_F(OrbitRigTest, FadesAThinBarThatComesBetweenRatherThanBackingAwayFromIt) {
    Build("{name: Bar, at: [0, 2.9, -3.5], MeshRenderer: {_size: [4, 0.1, 0.1]}},",
          ", _subject: Head, _subjectHeight: 0.1");
    EXPECT_FLOAT_EQ(World::FindNamed("Bar")->GetComponent<Renderer>()->opacity(), 0.3f);
    EXPECT_LT(camera->position().z, -6.f);
}

TEST_F(OrbitRigTest, FadesItsSubjectWhereWallsLeaveTheCameraNoRoomButRightUpAgainstIt) {
    const std::string subject =
        "{name: Body, layer: Character, Motor: {}, Body: {}, CapsuleCollider: {}, children: [{at: [0, 0.9, 0], "
        "MeshRenderer: {_shape: Capsule, _size: [0.8, 1.8, 0.8]}}]},";
    Build(subject + "{at: [0, 3, -0.8], scale: [10, 6, 0.4], BoxCollider: {}},", ", _subject: Body");
    EXPECT_FLOAT_EQ(World::FindNamed("Body")->GetComponentInChildren<Renderer>()->opacity(), 0.3f);
}

}  // namespace
}  // namespace Platform
