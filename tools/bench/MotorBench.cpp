// Our motor beside Bullet's character controller on one scene: 40 x 40 touching floor boxes, 200 obstacles, and 16
// capsules that walk circles and jump. An iteration is one physics step of all of them.

#include <BulletCollision/CollisionDispatch/btGhostObject.h>
#include <BulletDynamics/Character/btKinematicCharacterController.h>
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <deque>

#include "platform/core/Clock.h"
#include "platform/core/Random.h"
#include "platform/engine/Engine.h"
#include "platform/motor/Motor.h"
#include "platform/physics/Body.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/private/BulletMath.h"
#include "platform/storage/TemporaryFolder.h"
#include "tools/bench/Allocations.h"

namespace {

using namespace Platform;

constexpr int kCharacters = 16;
constexpr float kRadius = 0.4f;
constexpr float kHeight = 1.8f;
constexpr float kGravity = 30.f;
constexpr float kJumpSpeed = 11.f;
constexpr float kStep = Clock::kPhysicsStep;
constexpr int kCheckedSteps = 3000;

struct Block {
    Vector3 center;
    Vector3 extents;
    Quaternion rotation;
};

// A 4 x 4 grid, 10 apart, centred on the origin and just above the floor: character 5 starts at
// (-5, 0.05, -5).
Vector3 StartOf(int character) {
    return {static_cast<float>(character % 4) * 10.f - 15.f, 0.05f, static_cast<float>(character / 4) * 10.f - 15.f};
}

// Turns by one degree a step, so a circle takes 360 steps; 23 degrees between neighbours keep the
// characters from moving as one.
Vector3 WishOf(int character, int step) {
    return AngleAxis(static_cast<float>(step + 23 * character), kUp) * kForward * 4.5f;
}

// Each jumps every 150 steps, 9 steps apart from the next. The offsets end at 9 x 15 = 135, below
// 150, so no two jump in the same step.
bool Jumps(int character, int step) {
    return (step + 9 * character) % 150 == 0;
}

std::vector<Block> MakeBlocks() {
    std::vector<Block> blocks;
    for (int tile = 0; tile < 40 * 40; ++tile) {
        // Centres run from -39 to 39 in steps of 2 and half a tile is 1, so the boxes touch; their
        // tops lie at height 0.
        blocks.push_back({Vector3{tile % 40 * 2 - 39, -0.5f, tile / 40 * 2 - 39}, {1.f, 0.5f, 1.f}});
    }
    // A fixed seed gives both scenes the same obstacles.
    Random::SetSeed(1);
    while (blocks.size() < 40 * 40 + 200) {
        const Vector3 extents{Random::Range(0.3f, 1.f), Random::Range(0.1f, 1.5f), Random::Range(0.3f, 1.f)};
        const Vector3 center{Random::Range(-30.f, 30.f), extents.y, Random::Range(-30.f, 30.f)};
        bool isClear = true;
        for (int character = 0; character < kCharacters; ++character) {
            // Rejected places are drawn again until 200 are kept. The distance counts height too:
            // for the tallest box, its centre 1.45 above a start, 2.03 remain sideways, more than
            // the 1.42 its corners reach plus the capsule's 0.4, so no character begins inside an
            // obstacle.
            isClear = isClear && Distance(center, StartOf(character)) > 2.5f;
        }
        if (isClear) {
            blocks.push_back({center, extents, AngleAxis(Random::Range(0.f, 90.f), kUp)});
        }
    }
    return blocks;
}

/// Runs a scene, first to see how deep its capsules sink into the blocks, then against the clock.
template <class Scene>
void Measure(benchmark::State& state) {
    const TemporaryFolder saves;
    // Declared before the scene, so that the scene's objects are destroyed while the engine still
    // exists.
    const Engine engine({.assets = SOURCE_DIR "/assets", .persistentData = saves.path()});
    const std::vector<Block> blocks = MakeBlocks();
    Scene scene(blocks);

    std::vector<ConvexShape> shapes;
    for (const Block& block : blocks) {
        // Both scenes are judged by these same shapes, not by their own contacts.
        shapes.emplace_back(ConvexShape::Box(block.extents)).Place(block.center, block.rotation);
    }
    int step = 0;
    float sink = 0.f;
    for (; step < kCheckedSteps; ++step) {
        scene.Step(step);
        for (int character = 0; character < kCharacters; ++character) {
            const Vector3 feet = scene.FeetOf(character);
            // The segment ends lie a radius inside the capsule's ends: 0.4 and 1.4 above the feet.
            const Capsule capsule{feet + kUp * kRadius, feet + kUp * (kHeight - kRadius), kRadius};
            const Bounds bounds = capsule.bounds();
            for (const ConvexShape& shape : shapes) {
                // The bounds test spares the exact one for distant blocks. Distance is negative in
                // an overlap, so sink holds the deepest overlap so far and stays 0 if there is
                // none.
                sink = shape.bounds().Overlaps(bounds) ? std::max(sink, -shape.SeparationFrom(capsule).distance) : sink;
            }
        }
    }

    const int64_t allocationsBefore = Bench::AllocationCount();
    for (auto _ : state) {
        // Carries on at step 3000, with the characters in mid-walk rather than at their starts.
        scene.Step(step++);
    }
    const auto allocations = static_cast<double>(Bench::AllocationCount() - allocationsBefore);

    using benchmark::Counter;
    state.counters["allocations"] = Counter(allocations, Counter::kAvgIterations);
    // Seconds per character and step: the time divided by 16 x the iterations.
    state.counters["perCharacter"] = Counter(kCharacters, Counter::kIsIterationInvariantRate | Counter::kInvert);
    state.counters["sink"] = sink;
}

class Walker final : public Component, public IMotorController {
public:
    void StepRotation(Quaternion&, float) override {}

    void StepVelocity(Vector3& velocity, float deltaTime) override {
        // In the air the wish replaces the sideways speed, and the fall builds up in y alone. On
        // the ground the tangent gives the direction and the wish the speed, so a slope does not
        // slow the walk.
        const Grounding& ground = motor->grounding();
        if (!ground.isStable) {
            velocity = wish + kUp * (velocity.y - kGravity * deltaTime);
        } else if (jumps) {
            velocity = wish + kUp * kJumpSpeed;
            motor->ForceUnground(0.1f);
        } else {
            velocity = motor->TangentToSurface(wish, ground.normal) * Length(wish);
        }
    }

    Ref<Motor> motor;
    Vector3 wish;
    bool jumps = false;
};

/// The whole of our step, with its transforms, triggers and contact notices.
class OurScene {
public:
    explicit OurScene(const std::vector<Block>& blocks) {
        for (const Block& block : blocks) {
            const Ref<SceneObject> object = SceneObject::Create("Block");
            object->transform()->SetPositionAndRotation(block.center, block.rotation);
            object->transform()->SetLocalScale(block.extents * 2.f);
            object->AddComponent<BoxCollider>();
        }
        for (int character = 0; character < kCharacters; ++character) {
            const Ref<SceneObject> object = SceneObject::Create("Character");
            object->transform()->SetPosition(StartOf(character));
            object->AddComponent<Body>();
            object->AddComponent<CapsuleCollider>()->SetCapsule(kUp * kHeight / 2.f, kRadius, kHeight);
            const Ref<Walker> walker = _walkers.emplace_back(object->AddComponent<Walker>());
            walker->motor = object->AddComponent<Motor>();
            walker->motor->SetController(walker);
        }
    }

    void Step(int step) {
        for (int character = 0; character < kCharacters; ++character) {
            _walkers[character]->wish = WishOf(character, step);
            _walkers[character]->jumps = Jumps(character, step);
        }
        PhysicsWorld::Get().BeginStep();
        Motor::StepAll();
        PhysicsWorld::Get().FinishStep();
    }

    Vector3 FeetOf(int character) const { return _walkers[character]->motor->transientPosition(); }

private:
    std::vector<Ref<Walker>> _walkers;
};

/// Only the controllers are stepped, so that Bullet is charged for nothing else.
class BulletScene {
public:
    explicit BulletScene(const std::vector<Block>& blocks) {
        // Without this callback the ghosts' own pair lists stay empty, and the controllers would
        // find nothing to collide with.
        _broadphase.getOverlappingPairCache()->setInternalGhostPairCallback(&_ghostPairs);
        _world.setForceUpdateAllAabbs(false);
        for (const Block& block : blocks) {
            // Bullet keeps plain pointers to the objects and their shapes; a deque does not move
            // its elements as it grows at the end.
            btCollisionObject& object = _blocks.emplace_back();
            object.setCollisionShape(&_boxes.emplace_back(ToBullet(block.extents)));
            object.getCollisionShape()->setMargin(0.005f);
            object.setWorldTransform(ToBullet(block.center, block.rotation));
            // Blocks pair with characters only, so the touching floor boxes make no pairs among
            // themselves.
            _world.addCollisionObject(&object, btBroadphaseProxy::StaticFilter, btBroadphaseProxy::CharacterFilter);
        }
        _broadphase.optimize();
        for (int character = 0; character < kCharacters; ++character) {
            btPairCachingGhostObject& ghost = _ghosts.emplace_back();
            ghost.setCollisionShape(&_capsule);
            ghost.setCollisionFlags(btCollisionObject::CF_CHARACTER_OBJECT);
            _controllers.emplace_back(&ghost, &_capsule, 0.32f, ToBullet(kUp)).setGravity(ToBullet(-kUp * kGravity));
            // Bullet places a capsule by its middle, half the height above the feet; FeetOf takes
            // that off again.
            ghost.setWorldTransform(ToBullet(StartOf(character) + kUp * kHeight / 2.f, {}));
            _world.addCollisionObject(&ghost, btBroadphaseProxy::CharacterFilter);
        }
    }

    void Step(int step) {
        // The world itself is not stepped, so the pairs are brought up to date here, before the
        // controllers read them.
        _world.computeOverlappingPairs();
        for (int character = 0; character < kCharacters; ++character) {
            btKinematicCharacterController& controller = _controllers[character];
            // Bullet takes the way to go in one step, not a speed.
            controller.setWalkDirection(ToBullet(WishOf(character, step) * kStep));
            if (Jumps(character, step) && controller.onGround()) {
                controller.jump(ToBullet(kUp * kJumpSpeed));
            }
            controller.updateAction(&_world, kStep);
        }
    }

    Vector3 FeetOf(int character) const {
        return FromBullet(_ghosts[character].getWorldTransform().getOrigin()) - kUp * kHeight / 2.f;
    }

private:
    // Bullet's capsule height leaves out the round ends: 1.8 - 0.8 = 1.
    btCapsuleShape _capsule{kRadius, kHeight - 2.f * kRadius};
    std::deque<btBoxShape> _boxes;
    std::deque<btCollisionObject> _blocks;
    std::deque<btPairCachingGhostObject> _ghosts;
    std::deque<btKinematicCharacterController> _controllers;
    btGhostPairCallback _ghostPairs;
    btDefaultCollisionConfiguration _configuration;
    btCollisionDispatcher _dispatcher{&_configuration};
    btDbvtBroadphase _broadphase;
    // Last, so that it is destroyed first, while the objects and the broadphase it refers to still
    // exist.
    btCollisionWorld _world{&_dispatcher, &_broadphase, &_configuration};
};

BENCHMARK(Measure<OurScene>)->Name("Motor/Ours")->Unit(benchmark::kMicrosecond);
BENCHMARK(Measure<BulletScene>)->Name("Motor/Bullet")->Unit(benchmark::kMicrosecond);

}  // namespace
