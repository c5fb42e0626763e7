/*
 * Plays small scenes through the physics engine and checks where bodies end up, what is reported
 * and what queries find. Scenes are spawned from text and changed through transforms and bodies,
 * and RunSeconds lets simulated time pass; queries and pushes are also checked without it.
 * Expected heights follow from shapes one unit across at scale 1, and falls from a gravity of 20.
 */
#include "platform/physics/Physics.h"

#include <string>
#include <tuple>
#include <vector>

#include "platform/physics/Body.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Contact.h"
#include "tests/support/EngineTest.h"

namespace Platform {
namespace {

// Records what its object is told, for a test to read after time has run. Contacts are copied in,
// so that both their number and their impulses can be checked; triggers are only counted.
class Listener final : public Component {
public:
    void OnContact(const Contact& contact) override { contacts.push_back(contact); }
    void OnTriggerBegin(Collider&) override { ++entered; }
    void OnTriggerEnd(Collider&) override { ++left; }

    std::vector<Contact> contacts;
    int entered = 0;
    int left = 0;
};

using PhysicsTest = Testing::EngineTest;

TEST_F(PhysicsTest, RaysMeetEveryShapeWhereItsObjectIsNow) {
    for (const std::string collider :
         {"BoxCollider: {}", "SphereCollider: {}", "CapsuleCollider: {_height: 1}", "CylinderCollider: {}",
          "ConvexCollider: {_points: [[0, -1, 0], [1, 0.5, 0], [-1, 0.5, 1], [-1, 0.5, -1]]}"}) {
        SCOPED_TRACE(collider);
        const Ref<SceneObject> parent = Spawn("children: [{at: [50, 0, 0], " + collider + "}]");
        // The child sits 50 along x in a parent scaled by 2, so it ends at (0, 1, 0), with its top
        // at y = 2. No time runs after the move, so the queries must use the transforms as they
        // stand.
        parent->transform()->SetLocalScale(Vector3{2.f});
        parent->transform()->SetPosition({-100, 1, 0});

        // The direction is three long, yet the distance is 8, from y = 10 down to 2: it counts
        // units, not multiples of the direction.
        const auto hit = Physics::Raycast({0, 10, 0}, {0, -3, 0}, 9.f);
        ASSERT_TRUE(hit);
        EXPECT_NEAR(hit->distance, 8.f, 1e-3f);
        EXPECT_LT(Distance(hit->normal, kUp), 1e-3f);
        EXPECT_FALSE(Physics::Raycast({0, 10, 0}, -kUp, 7.9f));
        EXPECT_FALSE(Physics::Raycast({0, 1.5f, 0}, -kUp, 9.f)) << "from inside";
        EXPECT_NEAR(Physics::Sweep({{0, 10, 0}, {0, 10, 0}, 0.5f}, -kUp, 9.f).value().distance, 7.5f, 1e-3f);

        parent->SetActive(false);
        EXPECT_FALSE(Physics::Raycast({0, 10, 0}, -kUp, 9.f));
    }
}

TEST_F(PhysicsTest, QueriesHeedLayersAndTriggers) {
    Spawn(R"(children:
      - {name: Zone, at: [0, 0, 2], BoxCollider: {_isTrigger: true}}
      - {name: Rungs, at: [0, 0, 4], layer: Ladder, BoxCollider: {}}
      - {name: Wall, at: [0, 0, 6], BoxCollider: {}})");
    const LayerMask ground = LayerMask::Only(Layers::Index("Default"));

    EXPECT_EQ(Physics::Raycast({}, kForward, 9.f)->collider->name(), "Rungs");
    EXPECT_EQ(Physics::Raycast({}, kForward, 9.f, ground)->collider->name(), "Wall");
    EXPECT_EQ(Physics::Raycast({}, kForward, 9.f, ground, Triggers::Include)->collider->name(), "Zone");
    // The near faces lie at z = 2.5 and 3.5, each 0.5 from the center. Zone is counted although it
    // is a trigger, which the plain ray above passes through.
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 3}, 0.6f).size(), 2u);
    EXPECT_EQ(Physics::OverlapSphere({1, 1, 3}, 0.6f).size(), 0u) << "inside their bounds, but beside their corners";
}

TEST_F(PhysicsTest, ABodyLandsWithItsImpulseAndFallsOnWhenTheFloorGoes) {
    const Ref<SceneObject> floor = Spawn("{at: [0, -0.5, 0], scale: [9, 1, 9], BoxCollider: {}}");
    const Ref<Listener> listener = floor->AddComponent<Listener>();
    const Ref<SceneObject> ball = Spawn("{at: [0, 3, 0], Body: {_mass: 2, _bounciness: 0}, SphereCollider: {}}");
    RunSeconds(4);

    EXPECT_NEAR(ball->transform()->position().y, 0.5f, 0.03f);
    ASSERT_EQ(listener->contacts.size(), 1u);
    // The ball falls 2.5 units before its underside touches, so it lands at sqrt(2 * 20 * 2.5) =
    // 10, and a mass of 2 makes that 20. The floor is the one pushed down, hence the minus below.
    const float momentum = 2.f * std::sqrt(2.f * 20.f * 2.5f);
    EXPECT_NEAR(listener->contacts[0].impulse.y, -momentum, 0.1f * momentum);

    Destroy(floor);
    RunSeconds(1);
    EXPECT_LT(ball->transform()->position().y, -5.f);
}

TEST_F(PhysicsTest, ABodyHeldAndFreedAgainFallsAsItIsShapedNow) {
    Spawn("{at: [0, -0.5, 0], scale: [9, 1, 9], BoxCollider: {}}");
    // Each height is where the body's origin rests over a floor whose top is at 0. Doubled in
    // size, the sphere has a radius of 1. Moved one unit up inside the body, it has its underside
    // at +0.5, so the origin ends half a unit below the floor's top.
    const std::tuple<const char*, void (*)(SceneObject&), float> cases[] = {
        {"unchanged", [](SceneObject&) {}, 0.5f},
        {"grown", [](SceneObject& ball) { ball.transform()->SetLocalScale(Vector3{2.f}); }, 1.f},
        {"part moved up", [](SceneObject& ball) { ball.children()[0]->transform()->SetLocalPosition(kUp); }, -0.5f},
    };
    for (const auto& [name, change, restingHeight] : cases) {
        SCOPED_TRACE(name);
        const Ref<SceneObject> ball =
            Spawn("{at: [0, 3, 0], Body: {_bounciness: 0}, children: [{SphereCollider: {}}]}");
        const Ref<Body> body = ball->GetComponent<Body>();
        RunSeconds(2);
        // The change is made while the body is held, so freeing it must pick up the new shape as
        // well as let it fall again.
        body->SetIsKinematic(true);
        ball->transform()->SetPosition({0, 3, 0});
        change(*ball);
        body->SetIsKinematic(false);
        RunSeconds(2);
        EXPECT_NEAR(ball->transform()->position().y, restingHeight, 0.03f);
        Destroy(ball);
        RunSeconds(0.1);
    }
}

TEST_F(PhysicsTest, AFreeBodyBeyondTheFiveHundredAndTwelfthIsReportedAndStandsStill) {
    std::vector<Ref<SceneObject>> bodies;
    // The loop includes 512, which makes 513 bodies. The last one must stay at exactly 0, and a
    // single error must come, not one for each step.
    for (int index = 0; index <= 512; ++index) {
        bodies.push_back(Spawn("{at: [" + std::to_string(3 * index) + ", 0, 0], Body: {}}"));
    }
    RunSeconds(0.1);
    EXPECT_EQ(TakeErrors().size(), 1u);
    EXPECT_LT(bodies[511]->transform()->position().y, 0.f);
    EXPECT_EQ(bodies[512]->transform()->position().y, 0.f);
}

// The floor's stand-in in the simulation is given up at each change of shape, and the next is made from it.
TEST_F(PhysicsTest, AFloorThinnedUnderABodyHoldsItWhereItIsNow) {
    const Ref<SceneObject> floor = Spawn("{at: [0, -0.5, 0], scale: [9, 1, 9], BoxCollider: {}}");
    const Ref<SceneObject> ball = Spawn("{at: [0, 3, 0], Body: {_bounciness: 0}, SphereCollider: {}}");
    RunSeconds(2);
    EXPECT_NEAR(ball->transform()->position().y, 0.5f, 0.03f);
    // The floor's center stays at -0.5, so its top is at -0.5 + thickness / 2 and the ball's
    // center half a unit above that: 0.25, then 0.125.
    for (const float thickness : {0.5f, 0.25f}) {
        SCOPED_TRACE(thickness);
        floor->transform()->SetLocalScale({9, thickness, 9});
        RunSeconds(1);
        EXPECT_NEAR(ball->transform()->position().y, thickness / 2.f, 0.03f);
    }
}

// Boxes side by side on a floor overlap their neighbours and the floor: more pairs than the simulation makes room for
// at its start, so the pairs are found in tables made ahead and then in the ones that Bullet grows itself.
TEST_F(PhysicsTest, ACrowdOfBoxesRestsOnTheFloorAndOnEachOtherAsTheyComeAndGo) {
    Spawn("{at: [0, -0.5, 0], scale: [40, 1, 40], BoxCollider: {}}");
    constexpr int kSide = 12;
    std::vector<Ref<SceneObject>> boxes;
    for (int row = 0; row < kSide; ++row) {
        for (int column = 0; column < kSide; ++column) {
            boxes.push_back(Spawn("{at: [" + std::to_string(column) + ", 0.5, " + std::to_string(row) +
                                  "], Body: {_bounciness: 0}, BoxCollider: {}}"));
        }
    }
    const auto expectAtRest = [&](const char* when) {
        SCOPED_TRACE(when);
        for (size_t index = 0; index < boxes.size(); ++index) {
            // The Ref of a destroyed object tests false, so the same check serves once half of the
            // boxes are gone. They were added row by row: index 65 is column 5, row 5.
            if (boxes[index]) {
                const Vector3 start{static_cast<float>(index % kSide), 0.5f, static_cast<float>(index / kSide)};
                EXPECT_LT(Distance(boxes[index]->transform()->position(), start), 0.05f) << "box " << index;
            }
        }
    };
    RunSeconds(1);
    expectAtRest("side by side");

    const Ref<SceneObject> dropped = Spawn("{at: [5, 3, 5], Body: {_bounciness: 0}, BoxCollider: {}}");
    RunSeconds(1.5);
    EXPECT_LT(Distance(dropped->transform()->position(), {5, 1.5f, 5}), 0.05f);

    for (size_t index = 0; index < boxes.size(); index += 2) {  // Not the one under the dropped box, at 5 * 12 + 5.
        Destroy(boxes[index]);
    }
    RunSeconds(1);
    expectAtRest("with every other one gone");
    EXPECT_LT(Distance(dropped->transform()->position(), {5, 1.5f, 5}), 0.05f);
}

TEST_F(PhysicsTest, BodiesOfIgnoredLayersPassThroughEachOther) {
    Physics::IgnoreLayerCollision(Layers::Index("Glass"), Layers::Index("Glass"));
    Spawn("{layer: Glass, scale: [9, 1, 9], BoxCollider: {}}");
    const Ref<SceneObject> glass = Spawn("{layer: Glass, at: [0, 2, 0], Body: {}, BoxCollider: {}}");
    // The stone is on another layer and must still stop: the floor's top is at 0.5, so it rests at
    // 1.
    const Ref<SceneObject> stone = Spawn("{at: [3, 2, 0], Body: {}, BoxCollider: {}}");
    RunSeconds(2);
    EXPECT_LT(glass->transform()->position().y, -5.f);
    EXPECT_NEAR(stone->transform()->position().y, 1.f, 0.03f);
}

TEST_F(PhysicsTest, ExplosionsFadeWithDistanceAndTorqueTurnsAboutTheCenterOfMass) {
    const Ref<Body> body = Spawn("{at: [3, 0, 0], Body: {_useGravity: false}}")->GetComponent<Body>();
    body->AddExplosionForce(400.f, {}, 4.f);
    // At 3 of a radius of 4, a quarter of the force is left, 100, and 0.02 seconds of it give a
    // speed of 2, there to read at once.
    EXPECT_LT(Distance(body->velocity(), {400.f * 0.25f * 0.02f, 0, 0}), 1e-4f);

    body->SetVelocity({});
    body->SetCenterOfMass({1, 0, 0});
    body->AddTorque({0, 20, 0});
    RunSeconds(0.5);
    EXPECT_GT(Angle(body->rotation(), {}), 20.f);
    // The center of mass, one unit along the body's own x, started at (4, 0, 0). It must stay
    // there while the origin swings round it, which is why the velocity was cleared first.
    EXPECT_LT(Distance(body->position() + body->rotation() * kRight, {4, 0, 0}), 1e-3f);
}

TEST_F(PhysicsTest, AFastBallNeverSlipsThrough) {
    const Ref<Listener> target = Spawn("CapsuleCollider: {_radius: 0.1}")->AddComponent<Listener>();
    const Ref<Body> ball =
        Spawn("{Body: {_useGravity: false}, SphereCollider: {_radius: 0.1, _isTrigger: true}}")->GetComponent<Body>();
    for (int shot = 1; shot <= 8; ++shot) {
        // At 40 a second the ball covers 0.8 in 0.02 seconds, twice the 0.4 over which the two can
        // touch. Each start is 0.1 further back, so the eight shots spread their steps differently
        // around the target.
        ball->transform()->SetPosition({0, 0, -5.f - 0.1f * shot});
        ball->SetVelocity(kForward * 40.f);
        RunSeconds(0.3);
        EXPECT_EQ(target->entered, shot);
        EXPECT_EQ(target->left, shot);
    }
}

TEST_F(PhysicsTest, ABodyWithoutMassIsReportedAndPlaysOnWithAMassOfOne) {
    const Ref<Body> body = Spawn("{Body: {_mass: 0}, SphereCollider: {}}")->GetComponent<Body>();
    EXPECT_EQ(TakeErrors().size(), 1u);
    body->AddForce(kRight, ForceMode::Impulse);
    EXPECT_EQ(body->velocity(), kRight);
}

}  // namespace
}  // namespace Platform
