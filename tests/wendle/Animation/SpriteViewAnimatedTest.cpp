/*
 * Checks which of two pictures an animated sprite shows as time passes. At 5 frames a second each
 * picture lasts 0.2 seconds.
 */
#include "wendle/Runtime/Animation/SpriteViewAnimated.h"

#include "platform/render/Sprite.h"
#include "tests/support/EngineTest.h"

namespace Wendle {
namespace {

using namespace Platform;
using SpriteViewAnimatedTest = Testing::EngineTest;

TEST_F(SpriteViewAnimatedTest, CyclesWhileEnabledAndStartsAgainFromTheFirstFrame) {
    const Ref<SceneObject> object = Spawn(R"(
        SpriteViewAnimated: {_fps: 5, _loopCount: -1, _frames: [Pictures/Skins/Pip.png, Pictures/Skins/Bolt.png]}
        children: [{SpriteView: {}}])");
    const auto frameAfter = [&](double seconds) {
        RunSeconds(seconds);
        return object->GetComponentInChildren<SpriteView>()->sprite()->name();
    };
    // The first check falls in the middle of a picture, and the steps of 0.2 keep the next ones
    // there, at 0.3, 0.5 and 0.7 seconds, away from the moments of change.
    EXPECT_EQ(frameAfter(0.1), "Pip");
    EXPECT_EQ(frameAfter(0.2), "Bolt");
    EXPECT_EQ(frameAfter(0.2), "Pip");
    EXPECT_EQ(frameAfter(0.2), "Bolt");
    object->SetActive(false);
    // A running animation would be back at Pip by now.
    EXPECT_EQ(frameAfter(0.2), "Bolt");
    object->SetActive(true);
    // Too short a time for a change, so Pip shows that it began again instead of resuming at Bolt.
    EXPECT_EQ(frameAfter(0.05), "Pip");
}

}  // namespace
}  // namespace Wendle
