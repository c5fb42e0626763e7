/*
 * Checks the velocity that an explosion gives a resting body at the origin.
 */
#include "wendle/Runtime/Extensions/ExtensionsBody2D.h"

#include "tests/support/EngineTest.h"

namespace Wendle {
namespace {

using namespace Platform;
using ExtensionsBody2DTest = Testing::EngineTest;

TEST_F(ExtensionsBody2DTest, AnExplosionPullsLessWithDistance) {
    // At distance 3 of radius 6 half of the 10 is left, so 5 towards the explosion. Lifting by 4
    // turns the pull to (3, 4) but keeps its strength. Beyond the radius, or exactly at the
    // centre, the body stays at rest.
    const struct {
        Vector2 explosion;
        float upwards;
        Vector2 velocity;
    } cases[] = {
        {{3, 0}, 0, {5, 0}}, {{3, 0}, 4, {3, 4}}, {{0, -9}, 0, {0, 0}}, {{1e-6f, 0}, 0, {10, 0}}, {{0, 0}, 0, {0, 0}}};
    for (const auto& each : cases) {
        const Ref<Body2D> body = Spawn("Body2D: {}")->GetComponent<Body2D>();
        ExtensionsBody2D::AddExplosionForce(*body, 10.f, each.explosion, 6.f, each.upwards, ForceMode::Impulse);
        EXPECT_LT(Distance(body->velocity(), each.velocity), 1e-5f);
    }
}

}  // namespace
}  // namespace Wendle
