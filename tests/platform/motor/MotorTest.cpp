/*
 * Drives character motors through small levels written as scene text and judges the path they
 * take. The test walker is the motor's controller: it turns a wish into velocity and records a
 * sample after every step. Checks are functions over such a trace, and a table pairs levels and
 * wishes with the checks they must pass, at three sizes. The remaining tests build their own
 * levels for what a trace alone does not show, such as touches, destroyed platforms and drawing
 * between steps.
 */
#include "platform/motor/Motor.h"

#include <fmt/core.h>

#include <algorithm>

#include "platform/fields/Fields.h"
#include "platform/motor/Mover.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Contact.h"
#include "tests/support/EngineTest.h"

namespace Platform {
namespace {

/// The character after one step, in the units of a level at size 1.
struct Sample {
    // Divided by the walker's size, so one set of expected numbers serves all sizes.
    Vector3 at;
    bool isStable = false;
    Vector3 forward;
};

using Trace = std::vector<Sample>;

/// Walks where it is told, with full control in the air, and writes down what happens.
class TestWalker final : public Component, public IMotorController {
public:
    void StepRotation(Quaternion& rotation, float) override {
        if (planet) {
            // The smallest turn that brings up in line with the ray from the planet's centre
            // through the character. It is applied on the left because it is a turn in world
            // space.
            rotation = FromToRotation(motor->up(), motor->transientPosition() - *planet) * rotation;
        }
    }

    void StepVelocity(Vector3& velocity, float deltaTime) override {
        const Vector3 up = motor->up();
        // A fixed world direction would soon point into or off a planet, so there only the length
        // of the wish counts and the character goes where it faces.
        const Vector3 heading = (planet ? motor->forward() * Length(wish) : wish) * size;
        if (motor->grounding().isStable) {
            // Replaces the old velocity outright. The walker keeps its full speed on slopes and
            // stops at once without a wish.
            velocity = motor->TangentToSurface(heading, motor->grounding().normal) * Length(heading);
        } else {
            // In the air a wish replaces the level part and keeps the part along up, while no wish
            // keeps everything. Gravity grows with size so that a scaled level gives the same
            // trace.
            velocity =
                (wish == Vector3{} ? velocity : Project(velocity, up) + heading) - up * (30.f * size * deltaTime);
        }
        if (jump > 0.f && motor->grounding().isStable) {
            // The exchange spends the jump, so it happens once, at the first step on stable
            // ground. Subtracting the projection makes the jump speed replace any speed along up
            // instead of adding to it.
            velocity += up * (std::exchange(jump, 0.f) * size) - Project(velocity, up);
            // At the start of a jump the capsule is still close to the ground and must not be
            // taken as standing on it.
            motor->ForceUnground(0.1f);
        }
        calls += "velocity ";
    }

    // Assigns where the later calls append, so the text holds the order of the latest step alone.
    void BeforeStep(float) override { calls = "before "; }
    void AfterGrounding(float) override { calls += "grounding "; }

    void AfterStep(float) override {
        calls += "after";
        trace.push_back({motor->transientPosition() / size, motor->grounding().isStable, motor->forward()});
    }

    void OnContact(const Contact& contact) override { heard.push_back(contact.other->name()); }
    void OnTriggerBegin(Collider& other) override { heard.push_back("in " + other.name()); }
    void OnTriggerEnd(Collider& other) override { heard.push_back("out " + other.name()); }

    Ref<Motor> motor;
    float size = 1.f;
    Vector3 wish;
    float jump = 0.f;
    // The planet's centre. Left empty, the walker keeps its rotation.
    std::optional<Vector3> planet;
    Trace trace;
    std::string calls;
    std::vector<std::string> heard;
};

/// Goes at `velocity` for a second and back for a second, and spins.
class TestShuttle final : public Component, public IMoverController {
public:
    static void Describe(Fields<TestShuttle>& fields) {
        fields.Add("velocity", &TestShuttle::_velocity);
        fields.Add("spin", &TestShuttle::_spin);
    }

    void StepMover(Vector3& position, Quaternion& rotation, float deltaTime) override {
        // At 50 steps a second, 50 go out and 50 come back, so every 100 steps end where they
        // began. The parent's scale makes the distance fit the level, which is why a shuttle needs
        // a parent.
        position += _velocity * transform()->parent()->worldScale() * (_steps++ % 100 < 50 ? deltaTime : -deltaTime);
        rotation = AngleAxis(_spin * deltaTime, kUp) * rotation;
    }

private:
    void OnStart() override { GetComponent<Mover>()->SetController(this); }

    Vector3 _velocity;
    float _spin = 0.f;
    // Counting steps instead of adding up time keeps the turning point exact.
    int _steps = 0;
};

// Level text refers to the shuttle by name, while the walker is added from code.
const Registration<TestShuttle> kRegistration;

constexpr float kSpeed = 4.5f;
constexpr float kNear = 0.03f;  ///< The skin, as the smallest size sees it, and a little.

// The closing comma lets pieces be joined with a plus. Doubled braces are how fmt writes a single
// one.
std::string Box(const std::string& at, const std::string& size, const std::string& more = "") {
    return fmt::format("{{at: [{}], scale: [{}], BoxCollider: {{}}, {}}},", at, size, more);
}

/// Its top is at height 0.
const std::string kFloor = Box("0, -0.5, 0", "200, 1, 200", "name: Floor");

/// Rises along z from the origin at that angle, to a height of 3.
std::string Ramp(float degrees) {
    // At 45 degrees the ramp is 3 deep, at 60 about 1.73.
    const float run = 3.f / std::tan(degrees * kRadiansPerDegree);
    return fmt::format(
        "{{ConvexCollider: {{_points: [[-9, 0, 0], [9, 0, 0], [-9, 0, {0}], [9, 0, {0}], [-9, 3, {0}], "
        "[9, 3, {0}]]}}}},",
        run);
}

// The default place puts the top at height 0, level with the floor of other cases. Passed on as an
// argument rather than a format, the text needs no doubled braces.
std::string Shuttle(const std::string& motion, const std::string& at = "0, -0.5, 0") {
    return Box(at, "8, 1, 8", "name: Platform, Mover: {}, TestShuttle: {" + motion + "}");
}

class MotorTest : public Testing::EngineTest {
protected:
    // One frame lasts 0.02 seconds, the step that the checks and the case table count in.
    void SetUp() override { framesPerSecond = 50; }

    Ref<SceneObject> Build(const std::string& pieces, float size = 1.f) {
        // One scaled root enlarges the whole level and serves as the shuttle's parent.
        return Spawn(fmt::format("{{scale: {}, children: [{}]}}", size, pieces));
    }

    Ref<TestWalker> AddWalker(const Vector3& at, float size = 1.f) {
        const Ref<SceneObject> object = Spawn("{name: Walker, Motor: {}, Body: {}, CapsuleCollider: {}}");
        const Ref<TestWalker> walker = object->AddComponent<TestWalker>();
        walker->size = size;
        walker->motor = object->GetComponent<Motor>();
        walker->motor->SetController(walker);
        // The walker's object is not scaled, so its capsule and start are. At size 1 the radius is
        // 0.4 and the height 1.8, and the centre at 0.9 puts the feet at the walker's position.
        walker->motor->SetCapsule(0.4f * size, 1.8f * size, 0.9f * size);
        walker->motor->Place(at * size, {});
        return walker;
    }
};

// What a trace must show.

using Check = std::function<void(const Trace&)>;

Check EndsAt(const Vector3& place, float tolerance = kNear) {
    return [=](const Trace& trace) {
        const Vector3 end = trace.back().at;
        EXPECT_LT(Distance(end, place), tolerance) << "ends at " << end.x << ", " << end.y << ", " << end.z;
    };
}

// Tests neighbouring samples, so `from` has to be at least 1. The assertion leaves the check at
// the first bad step, which keeps one fault from being reported hundreds of times.
Check Always(std::string what, std::function<bool(const Sample& before, const Sample& now)> holds, size_t from = 1) {
    return [=](const Trace& trace) {
        for (size_t step = from; step < trace.size(); ++step) {
            const Vector3 at = trace[step].at;
            ASSERT_TRUE(holds(trace[step - 1], trace[step]))
                << "not " << what << " in step " << step << " at " << at.x << ", " << at.y << ", " << at.z;
        }
    };
}

Check Grounded() {
    return Always("grounded", [](auto&, auto& now) { return now.isStable; });
}

// Steps are fiftieths of a second, so 60 means from 1.2 seconds on.
Check AtRestFrom(size_t step) {
    return Always(
        "at rest", [](auto& before, auto& now) { return Distance(before.at, now.at) < 1e-4f; }, step);
}

Check Strides(const Vector3& velocity, size_t from = 1) {
    // A wish of {3, 0, 3.5} must move the walker by 0.06 and 0.07 in every step, which catches a
    // snag that the final place would hide.
    const auto holds = [=](auto& before, auto& now) { return Distance(now.at - before.at, velocity * 0.02f) < 2e-4f; };
    return Always("at an even pace", holds, from);
}

Check Below(float height) {
    return Always("low enough", [=](auto&, auto& now) { return now.at.y < height + kNear; });
}

// Rows are filled in by position, so the order of the fields matters. The jump comes last so that
// rows without one can leave it out.
struct Case {
    std::string name;
    std::string level;
    Vector3 start;
    Vector3 wish;
    float seconds = 2.f;
    std::vector<Check> checks;
    float jump = 0.f;
};

// Expected places include a gap of 0.01 to whatever blocks the way: the wall at 30 has its face at
// 29.99, and less the radius of 0.4 and the gap that gives 29.58. Riders miss the platform's first
// step. On the slider at 9 that is 0.18, hence an end at -0.18, and the turntable's 1026 steps of
// 3.6 degrees count as 1025, which is ten turns and a quarter.
const std::vector<Case> kCases = {
    {"tile seams",
     "{repeat: 100, at: [= $i % 10, -0.5, = floor($i / 10)], BoxCollider: {}}",
     {0, 0, 0},
     {3, 0, 3.5f},
     2,
     {Grounded(), Strides({3, 0, 3.5f})}},
    {"along a wall of panels",
     kFloor + "{repeat: 20, at: [1, 1, $i], scale: [1, 2, 1], BoxCollider: {}}",
     {0, 0, 0},
     {3, 0, 3},
     2,
     {Grounded(), Strides({0, 0, 3}, 5)}},
    {"into an acute corner",
     kFloor + Box("1, 1, 0", "0.2, 2, 20", "rotate: -15") + Box("-1, 1, 0", "0.2, 2, 20", "rotate: 15"),
     {0.5f, 0, -2},
     {0, 0, kSpeed},
     2,
     {Grounded(), AtRestFrom(60)}},
    {"into an obtuse corner",
     kFloor + Box("0, 1, 3", "0.2, 2, 20", "rotate: -60") + Box("0, 1, 3", "0.2, 2, 20", "rotate: 60"),
     {0.7f, 0, 0},
     {0, 0, kSpeed},
     3,
     {Grounded(), AtRestFrom(100)}},
    {"out of an acute corner",
     kFloor + Box("1, 1, 0", "0.2, 2, 20", "rotate: -15") + Box("-1, 1, 0", "0.2, 2, 20", "rotate: 15"),
     {0, 0, 1.85f},
     {0, 0, -kSpeed},
     1,
     {Strides({0, 0, -kSpeed}, 2)}},
    {"standing on a slope",
     Ramp(45),
     {0, 2, 1.5f},
     {},
     3,
     {AtRestFrom(15), Always("plumb", [](auto&, auto& now) { return std::abs(now.at.z - 1.5f) < 1e-3f; })}},
    {"against a steep slope", kFloor + Ramp(60), {0, 0, -1}, {0, 0, kSpeed}, 2, {Grounded(), Below(0), AtRestFrom(20)}},
    {"pressing into a steep slope from the air",
     kFloor + Ramp(60) + Box("1, 2, 0", "1, 4, 9"),
     {0, 2.5f, 0.8f},
     {3, 0, 3},
     3,
     {Always("sinking", [](auto& before, auto& now) { return now.at.y < before.at.y + 1e-4f; }), AtRestFrom(100),
      [](const Trace& trace) { EXPECT_TRUE(trace.back().isStable && trace.back().at.y < 0.1f); }}},
    {"over a crest",
     kFloor + Ramp(45) + Box("0, 1.5, 13", "9, 3, 20"),
     {0, 0, -1},
     {0, 0, kSpeed},
     2,
     {Grounded(), Below(3), [](const Trace& trace) { EXPECT_GT(trace.back().at.z, 6.5f); }}},
    {"down from a crest",
     kFloor + Ramp(45) + Box("0, 1.5, 13", "9, 3, 20"),
     {0, 3, 5},
     {0, 0, -kSpeed},
     2,
     {Grounded(), [](const Trace& trace) { EXPECT_LT(trace.back().at.z, -2.5f); }}},
    {"up low steps",
     kFloor + "{repeat: 4, at: [0, = 0.15 + 0.3 * $i, = 11 + $i], scale: [4, 0.3, 20], BoxCollider: {}}",
     {0, 0, 0},
     {0, 0, kSpeed},
     2,
     {Grounded(), EndsAt({0, 1.2f, 9})}},
    {"creeping up a step",
     kFloor + Box("0, 0.15, 2.5", "4, 0.3, 4"),
     {0, 0, 0},
     {0, 0, 0.5f},
     2,
     {Grounded(), EndsAt({0, 0.3f, 1})}},
    {"down low steps",
     kFloor + "{repeat: 4, at: [0, = 0.15 + 0.3 * $i, = 11 + $i], scale: [4, 0.3, 20], BoxCollider: {}}",
     {0, 1.2f, 6},
     {0, 0, -kSpeed},
     2,
     {Grounded(), EndsAt({0, 0, -3})}},
    {"against a high step",
     kFloor + Box("0, 0.25, 3", "4, 0.5, 4"),
     {0, 0, 0},
     {0, 0, kSpeed},
     1,
     {Below(0), AtRestFrom(20)}},
    {"against a step without headroom",
     kFloor + Box("0, 0.15, 3", "4, 0.3, 4") + Box("0, 2.5, 0", "9, 1, 9"),
     {0, 0, 0},
     {0, 0, kSpeed},
     1,
     {Below(0), AtRestFrom(20)}},
    {"rising past a ledge",
     kFloor + Box("0, 0.5, 5.5", "4, 1, 10"),
     {0, 0, 0},
     {0, 0, kSpeed},
     1.5f,
     {Always("airborne while rising",
             [](auto& before, auto& now) { return !now.isStable || now.at.y < before.at.y + 1e-4f; }),
      Below(2.15f), [](const Trace& trace) { EXPECT_NEAR(trace.back().at.y, 1.f, kNear); }},
     11},
    {"under a ceiling",
     kFloor + Box("0, 2.8, 0", "40, 1, 40"),
     {0, 0, 0},
     {0, 0, kSpeed},
     0.3f,
     {Below(0.5f), EndsAt({0, 0, 0.3f * kSpeed}, 0.05f)},
     11},
    {"in a steep groove",
     Box("1, 0, 0", "1, 9, 9", "rotate: [0, 0, -25]") + Box("-1, 0, 0", "1, 9, 9", "rotate: [0, 0, 25]"),
     {0.2f, 3, 0},
     {},
     2,
     {AtRestFrom(70), [](const Trace& trace) { EXPECT_TRUE(trace.back().isStable); }}},
    {"on a lift", Shuttle("velocity: [0, 12, 0]"), {1, 0, 0}, {}, 4, {Grounded(), EndsAt({1, 0, 0})}},
    {"on a slider", Shuttle("velocity: [9, 0, 0]"), {0, 0, 1}, {}, 4, {Grounded(), EndsAt({-0.18f, 0, 1})}},
    {"jumping on a slider", Shuttle("velocity: [3, 0, 0]"), {0, 0, 0}, {}, 0.9f, {EndsAt({2.64f, 0, 0}, 0.07f)}, 11},
    {"on a turntable",
     Shuttle("spin: 180"),
     {3, 0, 0},
     {},
     20.52f,
     {Grounded(), EndsAt({0, 0, -3}),
      [](const Trace& trace) { EXPECT_LT(Angle(trace.back().forward, kRight), 0.5f); }}},
    {"pushed by a slider",
     kFloor + Shuttle("velocity: [3, 0, 0]", "-5, 0.5, 0"),
     {0, 0, 0},
     {},
     2,
     {Grounded(), EndsAt({2.41f, 0, 0})}},
    {"not shoved through a wall",
     kFloor + Shuttle("velocity: [1.4, 0, 0]", "-5, 0.5, 0") + Box("0.6, 2, 0", "0.1, 4, 20"),
     {0, 0, 0},
     {},
     2,
     {Always("this side", [](auto&, auto& now) { return now.at.x < 0.16f; })}},
    {"placed inside a wall", kFloor + Box("1, 2, 0", "2.4, 4, 9"), {0, 0, 0}, {}, 1, {EndsAt({-0.61f, 0, 0})}},
    {"placed inside a floor of tiles",
     "{repeat: 25, at: [= $i % 5, -1, = floor($i / 5)], scale: [1, 2, 1], BoxCollider: {}}",
     {2.3f, -1.5f, 2.2f},
     {},
     1,
     {[](const Trace& trace) { EXPECT_NEAR(trace.back().at.y, 0.f, kNear); }}},
    {"at any speed", kFloor + Box("0, 2, 30", "9, 4, 0.02"), {0, 0, 0}, {0, 0, 5000}, 0.2f, {EndsAt({0, 0, 29.58f})}},
    {"across a disc",
     "{scale: [12, 1, 12], at: [0, -0.5, 0], CylinderCollider: {}}",
     {0, 0, -4.5f},
     {0, 0, kSpeed},
     2,
     {Grounded(), Strides({0, 0, kSpeed})}},
};

TEST_F(MotorTest, HoldsAtEverySize) {
    for (const Case& each : kCases) {
        for (const float size : {0.5f, 1.f, 2.f}) {
            SCOPED_TRACE(fmt::format("{}, at size {}", each.name, size));
            // Without a new start the levels of earlier rows would still stand in this one.
            Relaunch();
            Build(each.level, size);
            const Ref<TestWalker> walker = AddWalker(each.start, size);
            walker->wish = each.wish;
            walker->jump = each.jump;
            // Waits for a number of samples, not a time. Rounding matters because a product such
            // as 20.52 times 50 need not come out as a whole number in floating point.
            RunUntil([&] { return walker->trace.size() >= static_cast<size_t>(std::lround(each.seconds * 50.f)); });
            for (const Check& check : each.checks) {
                check(walker->trace);
            }
        }
    }
}

TEST_F(MotorTest, WalksAllTheWayRoundAPlanet) {
    Build("{SphereCollider: {_radius: 5}}");
    const Ref<TestWalker> walker = AddWalker({0, 5, 0});
    walker->planet = Vector3{};
    walker->wish = kForward * kSpeed;
    // The time for one circumference at this speed, about 7 seconds. The middle of the trace must
    // therefore lie near the far pole, at -5.
    RunSeconds(2. * kPi * 5. / kSpeed);

    Grounded()(walker->trace);
    EndsAt({0, 5, 0}, 0.3f)(walker->trace);
    EXPECT_LT(walker->trace[walker->trace.size() / 2].at.y, -4.9f);
}

TEST_F(MotorTest, TheLastStablePlaceCanBeStoodOnAgain) {
    Build(Box("0, -0.5, 0", "4, 1, 4"));
    const Ref<TestWalker> walker = AddWalker({});
    walker->wish = kForward * kSpeed;
    RunSeconds(1);
    // Searches backwards for the last stable sample. The result is used unchecked, which relies on
    // the walker having stood on the box before it left the edge at z = 2. At size 1 the sample
    // can be passed to Place as it is.
    const Vector3 last = std::ranges::find(walker->trace.rbegin(), walker->trace.rend(), true, &Sample::isStable)->at;

    walker->wish = {};
    walker->motor->Place(last, {});
    RunSeconds(1);
    EndsAt(last)(walker->trace);
}

TEST_F(MotorTest, FallsWhenItsPlatformIsDestroyed) {
    const Ref<SceneObject> level = Build(Shuttle("velocity: [1, 0, 0]") + Box("0, -5.5, 0", "40, 1, 40"));
    const Ref<TestWalker> walker = AddWalker({});
    RunSeconds(0.5);
    Destroy(level->FindChild("Platform"));
    RunSeconds(1);
    // The lower floor is centred at -5.5 and 1 thick, so its top is at -5.
    EXPECT_NEAR(walker->trace.back().at.y, -5.f, kNear);
}

TEST_F(MotorTest, GrowsOutOfAWall) {
    Build(kFloor + Box("1, 2, 0", "1, 4, 9"));
    const Ref<TestWalker> walker = AddWalker({});
    RunSeconds(0.1);
    walker->motor->SetCapsule(0.8f, 3.6f, 1.8f);
    RunSeconds(0.1);
    // The wall's face is at 0.5. Less the new radius of 0.8 and the gap of 0.01, that leaves
    // -0.31.
    EndsAt({-0.31f, 0, 0})(walker->trace);
}

TEST_F(MotorTest, CharactersBlockEachOtherAndPartWhenPlacedTogether) {
    Build(kFloor);
    const Ref<TestWalker> walking = AddWalker({});
    const Ref<TestWalker> standing = AddWalker({0, 0, 3});
    const Ref<TestWalker> twin = AddWalker({9, 0, 0});
    const Ref<TestWalker> otherTwin = AddWalker({9, 0, 0});
    walking->wish = kForward * kSpeed;
    RunSeconds(2);

    // Two radii and the gap make 0.81, which from 3 leaves 2.19. The one standing must not have
    // been pushed.
    EndsAt({0, 0, 2.19f})(walking->trace);
    EndsAt({0, 0, 3})(standing->trace);
    // Both start in the same spot, so the direction in which they part is open and just the
    // distance is checked.
    EXPECT_NEAR(Distance(twin->trace.back().at, otherTwin->trace.back().at), 0.81f, kNear);
    EXPECT_EQ(standing->calls, "before grounding velocity after");
}

TEST_F(MotorTest, HearsOfEachTouchOnceAndAgainWhenPutBack) {
    using Heard = std::vector<std::string>;
    Build(kFloor + Box("0, 1, 4", "9, 2, 1", "name: Wall") +
          "{name: Zone, at: [0, 1, 1.5], scale: 0.5, BoxCollider: {_isTrigger: true}}");
    const Ref<TestWalker> walker = AddWalker({});
    walker->wish = kForward * kSpeed;
    RunSeconds(2);
    // The walker presses against the wall for more than a second and walks on the floor
    // throughout, yet each is heard once. The zone reports both its beginning and its end.
    EXPECT_EQ(std::exchange(walker->heard, {}), (Heard{"Floor", "in Zone", "out Zone", "Wall"}));

    walker->wish = {};
    walker->motor->Place({0, 0, 1.5f}, {});
    RunSeconds(0.5);
    // Being placed makes the floor count as a new touch although it is the same floor. The wall,
    // at 3.5, is out of reach from here.
    EXPECT_EQ(std::exchange(walker->heard, {}), (Heard{"Floor", "in Zone"}));

    walker->motor->SetEnabled(false);
    walker->motor->SetEnabled(true);
    RunSeconds(0.5);
    // Switching the motor off and on ends the zone's touch first, then finds the floor and the
    // zone anew.
    EXPECT_EQ(walker->heard, (Heard{"out Zone", "Floor", "in Zone"}));
}

TEST_F(MotorTest, WhatMovesReachesACharacterThatStandsStill) {
    const Ref<SceneObject> level =
        Build(kFloor + Shuttle("velocity: [3, 0, 0]", "-6, 1, 0") +
              "{name: Lava, at: [0, -3, 0], BoxCollider: {_isTrigger: true, _size: [99, 1, 99]}}");
    // The platform's near side starts at -2 and the walker's side is at -0.4, so at a speed of 3
    // they meet after about 0.53 seconds.
    const Ref<TestWalker> walker = AddWalker({});
    RunSeconds(1);
    // Lifts the trigger from -3 to 0, where its height of 1 reaches around the walker's feet
    // without the walker moving.
    level->FindChild("Lava")->transform()->SetPosition({});
    RunSeconds(0.1);
    EXPECT_EQ(walker->heard, (std::vector<std::string>{"Floor", "Platform", "in Lava"}));
}

TEST_F(MotorTest, IsDrawnAtAnEvenPaceBetweenSteps) {
    // Frames now come more often than steps. Without blending, some frames would show no movement
    // and others a whole step of 0.09.
    framesPerSecond = 144;
    Build(kFloor);
    const Ref<TestWalker> walker = AddWalker({});
    walker->wish = kForward * kSpeed;
    RunSeconds(0.2);
    for (int frame = 0; frame < 20; ++frame) {
        const float before = walker->transform()->position().z;
        RunFrames();
        // Every frame must advance by the same 4.5 / 144, or 0.03125.
        EXPECT_NEAR(walker->transform()->position().z - before, kSpeed / 144.f, 1e-4f);
    }
}

}  // namespace
}  // namespace Platform
