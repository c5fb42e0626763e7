/*
 * Lends copies from a pool described in a template, past its stock and back again, using the
 * children of the pool's transform to tell which copy was lent.
 */
#include "nollex/Pool/PoolManager.h"

#include "platform/assets/Assets.h"
#include "tests/support/EngineTest.h"

namespace Nollex {
namespace {

using namespace Platform;
using SdkPools = Testing::EngineTest;

TEST_F(SdkPools, LendTheStockThenGrowAndReuse) {
    Assets::AddText("Coin", "name: Coin");
    Spawn("PoolManager: {listPoolGroup: [{id: 1, listPoolObject: [{id: 7, ob: Coin, amount: 2}, {id: 8, ob: Coin}]}]}");
    RunFrames();
    PoolManager& pools = *PoolManager::INSTANCE();
    const Transform& stock = *pools.transform();
    // Only id 7 gives an amount, so its two coins are the whole stock.
    ASSERT_EQ(stock.childCount(), 2);
    EXPECT_FALSE(stock.child(0)->sceneObject()->activeSelf());

    // The third loan exceeds the stock of two and adds a third child.
    for (int index = 0; index < 3; ++index) {
        const Ref<SceneObject> copy = pools.Activate(1, 7);
        EXPECT_EQ(copy->transform(), stock.child(index));
        EXPECT_TRUE(copy->activeSelf());
    }
    pools.Deactivate(1, 7, stock.child(1)->sceneObject());
    EXPECT_EQ(pools.Activate(1, 7), stock.child(1)->sceneObject());
    EXPECT_FALSE(pools.Activate(1, 8));
    EXPECT_FALSE(pools.Activate(2, 7));
}

}  // namespace
}  // namespace Nollex
