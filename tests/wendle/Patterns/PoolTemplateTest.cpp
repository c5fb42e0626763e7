/*
 * Checks template pools across a scene change and the delayed self-destruction of a scene object.
 * Assets are added as text before the engine starts or an object spawns, and time is moved on by
 * hand.
 */
#include "platform/assets/Assets.h"
#include "platform/assets/SceneLoad.h"
#include "tests/support/EngineTest.h"
#include "wendle/Runtime/Patterns/Pool/PoolTemplateGlobal.h"
#include "wendle/Runtime/Patterns/Pool/SceneObjectAutoDestruct.h"

namespace Wendle {
namespace {

using namespace Platform;
using PoolTemplateTest = Testing::EngineTest;

TEST_F(PoolTemplateTest, ASceneChangeRefillsALastingPoolAndEmptiesTheOthers) {
    Assets::AddText("Scenes/Empty", "children: []");
    Assets::AddText("Coin", "PoolTemplateItem: {_config: Coins}");
    Assets::AddText("Coins", "{type: PoolTemplateConfig, _template: Coin, _keepAcrossScenes: true, _spawnAtStart: 3}");
    Assets::AddText("Spark", "name: Spark");
    engine->Start("Empty");
    const auto coins = Assets::Load<PoolTemplateConfig>("Coins");
    const auto spark = Assets::Load<Template>("Spark");

    const Ref<SceneObject> coin = PoolTemplateGlobal::Get(coins);
    // Leaves one spark idle in its pool, so that the zero after the scene change shows it was
    // emptied.
    PoolTemplateGlobal::Release(spark, PoolTemplateGlobal::Get(spark));
    RunFrames();
    EXPECT_TRUE(coin->activeSelf());
    // Three were made at the start and one is out, which leaves two.
    EXPECT_EQ(PoolTemplateGlobal::GetPool(coins->template_()).inactiveCount(), 2);

    SceneLoad::LoadNow("Empty");
    EXPECT_FALSE(coin->activeSelf());
    EXPECT_EQ(PoolTemplateGlobal::GetPool(coins).inactiveCount(), 3);
    EXPECT_EQ(PoolTemplateGlobal::GetPool(spark).inactiveCount(), 0);
}

TEST_F(PoolTemplateTest, EachEnablingArmsTheFullDelayAndDisablingCancelsIt) {
    const auto object = Spawn("SceneObjectAutoDestruct: {_delay: 2}");
    int notices = 0;
    object->GetComponent<SceneObjectAutoDestruct>()->eventDestruct.Add(object.get(), [&] { ++notices; });
    RunSeconds(1.5);
    object->SetActive(false);
    RunSeconds(1);
    object->SetActive(true);
    // 1.9 s is short of the full 2 s but would exceed the 0.5 s left over from the first 1.5 s.
    RunSeconds(1.9);
    EXPECT_TRUE(object);
    RunSeconds(0.2);
    EXPECT_FALSE(object);
    EXPECT_EQ(notices, 2);
}

}  // namespace
}  // namespace Wendle
