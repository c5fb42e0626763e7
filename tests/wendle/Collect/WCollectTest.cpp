/*
 * Drives the collect effect from an award to its completion callback, and checks the Halton
 * sequence by itself. The fixture registers an item and a config as text, AddCounter places a
 * destination for that config, and Award spawns the effect and counts its completions. The tests
 * step time with RunSeconds, so positions and events are read at known moments of the configured
 * steps.
 */
#include "wendle/Runtime/Collect/WCollect.h"

#include <gmock/gmock.h>

#include "platform/assets/Assets.h"
#include "platform/scene/World.h"
#include "tests/support/EngineTest.h"
#include "wendle/Runtime/Collect/WCollectConfig.h"
#include "wendle/Runtime/Collect/WCollectDestination.h"
#include "wendle/Runtime/Collect/WCollectItem.h"
#include "wendle/Runtime/Collect/WUtilsHaltonSequence.h"

namespace Wendle {
namespace {

using namespace Platform;
using testing::ElementsAre;

class CollectEffect : public Testing::EngineTest {
protected:
    CollectEffect() {
        Assets::AddText("Coin", "{UiRect: {_size: 20}, WCollectItem: {}}");
        Assets::AddText("Coins", R"(
            type: WCollectConfig
            _spawnTemplate: Coin
            _spawnDuration: 0.3
            _spawnSamplePositions: [[40, 0, 0], [0, 40, 0]]
            _spawnCountInput: [1, 10, 100]
            _spawnCountOutput: [1, 5, 20]
            _steps:
              - {type: WCollectStepActionMoveStraight, _startAtCenter: true, _duration: 0.5}
              - {type: WCollectStepInterval, _duration: 0.5}
              - {type: WCollectStepAudio, _audio: Audio/Collect}
              - {type: WCollectStepActionMovePath, _journey: Return, _pathType: CubicBezier, _points: [[0, 1, 0], [0, 1, 0]]}
              - {type: WCollectStepActionScale, _value: 0, _duration: 0.5})");
        // Loaded after both texts are added, as Coins names Coin as its template.
        config = Assets::Load<WCollectConfig>("Coins");
    }

    Ref<WCollectDestination> AddCounter() {
        return Spawn("{at: [900, 600], WCollectDestination: {_config: Coins}}")->GetComponent<WCollectDestination>();
    }

    void Award(int count) {
        WCollectHelper::Spawn(config, count, {100.f, 100.f, 0.f}, {&owner, [this] { ++completed; }});
    }

    Object owner;
    Ref<WCollectConfig> config;
    int completed = 0;
};

TEST_F(CollectEffect, MapsValuesToItemsRoundingHalvesToEven) {
    // Between the configured points the count is interpolated: 5 gives 1 + 4/9 * 4 = 2.78, so 3,
    // and 55 gives 5 + 45/90 * 15 = 12.5, which goes to the even 12. Past the last point it stays
    // at 20.
    for (const auto& [values, items] : {std::pair{0, 0}, {1, 1}, {5, 3}, {10, 5}, {55, 12}, {1000, 20}}) {
        EXPECT_EQ(config->GetSpawnCount(values), items) << values;
    }
}

TEST_F(CollectEffect, ItemsSpreadOutFlyToTheCounterAndAreCountedIn) {
    const Ref<WCollectDestination> counter = AddCounter();
    std::vector<float> heard;
    // The three events write into one list, so the order between them is checked too; -1 marks the
    // end.
    counter->eventReturnBegin.Add(&owner, [&](int values) { heard.push_back(static_cast<float>(values)); });
    counter->eventReturn.Add(&owner, [&](float fraction) { heard.push_back(fraction); });
    counter->eventReturnEnd.Add(&owner, [&] { heard.push_back(-1.f); });
    Award(8);
    RunSeconds(0.9);
    // Eight values make 1 + 7/9 * 4 = 4.1, so 4 items, and each return adds a quarter. The last
    // item is out by 0.3 s and spreads for 0.5 s, so at 0.9 s it rests in the interval. Four items
    // share two sample positions in turn, which gives the fourth [0, 40, 0].
    const auto items = World::FindAll<WCollectItem>();
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(items[3]->transform()->position(), Vector3(100.f, 140.f, 0.f));
    RunSeconds(1.5);
    EXPECT_EQ(items[3]->transform()->position(), counter->position());
    RunSeconds(1.);
    EXPECT_THAT(heard, ElementsAre(8.f, 0.25f, 0.5f, 0.75f, 1.f, -1.f));
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(World::Find<WCollect>());
}

TEST_F(CollectEffect, EndsQuietlyWithoutItsCounter) {
    Award(8);
    // With no destination the callback comes within the spawn call, before a frame has run.
    EXPECT_EQ(completed, 1);

    const Ref<WCollectDestination> earlier = AddCounter();
    const Ref<WCollectDestination> later = AddCounter();
    earlier->SetEnabled(false);
    ASSERT_EQ(WCollectDestinationHelper::Get(config), later);
    Award(8);
    // Half of the 0.3 s spawn duration, so the counter goes while the effect is still under way.
    RunSeconds(0.15);
    Destroy(later->sceneObject());
    RunSeconds(3.);
    EXPECT_EQ(completed, 2);
    EXPECT_FALSE(World::Find<WCollect>());
}

TEST(HaltonSequence, MirrorsItsCountInEachBase) {
    // The position is static state, so it must be reset for the returned number to equal count.
    WUtilsHaltonSequence::Reset();
    for (int count = 1; count <= 130; ++count) {
        ASSERT_EQ(WUtilsHaltonSequence::Increment(true, true, true), count);
        for (const auto& [axis, base] : {std::pair{0, 2}, {1, 3}, {2, 5}}) {
            float mirrored = 0.f;
            // Mirrors the digits behind the point: 6 is 110 in base 2, which gives 0/2 + 1/4 + 1/8
            // = 0.375. Counting to 130 passes 128, 81 and 125, where the bases 2, 3 and 5 each
            // gain a digit.
            for (int rest = count, weight = base; rest > 0; rest /= base, weight *= base) {
                mirrored += static_cast<float>(rest % base) / static_cast<float>(weight);
            }
            ASSERT_NEAR(WUtilsHaltonSequence::currentPosition()[axis], mirrored, 1e-4f) << count;
        }
    }
}

}  // namespace
}  // namespace Wendle
