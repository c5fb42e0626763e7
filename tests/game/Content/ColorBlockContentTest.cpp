/*
 * Checks the colour settings by themselves, then loads the scene to see that its floor fits the
 * screen and that a jump can't outlast a drop. The last test acts inside the drop event itself, so
 * the jump begins at the latest useful moment.
 */
#include <set>

#include "game/Scripts/Event/ColorBlock/ColorBlock_Events.h"
#include "game/Scripts/Factory/BoosterConfig.h"
#include "game/Scripts/Factory/FactoryColorBlock.h"
#include "game/Scripts/Logic/Character/Character.h"
#include "game/Scripts/Logic/ColorBlock/ColorBlock_Master.h"
#include "game/Scripts/Logic/ColorBlock/ColorBlock_Platform.h"
#include "game/Scripts/Logic/Player/Player.h"
#include "platform/assets/SceneLoad.h"
#include "platform/device/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Sprite.h"
#include "tests/support/UiTest.h"
#include "wendle/Runtime/Patterns/EventBus/StaticBus.h"

namespace Game {
namespace {

using namespace Platform;
using ColorBlockContent = Testing::UiTest;

TEST_F(ColorBlockContent, SixColoursOrMoreEachHaveTheirOwnNameAndSymbolAndMatchTheirTiles) {
    std::set<std::string> names;
    std::set<const Sprite*> symbols;
    for (const ColorBlock_ColorConfig& color : FactoryColorBlock::colorConfigs()) {
        // The second part of what insert returns is false for a duplicate, so a shared name or
        // symbol fails here.
        EXPECT_TRUE(names.insert(color.name()).second);
        EXPECT_TRUE(color.symbol() && symbols.insert(color.symbol().get()).second) << color.name();
        EXPECT_EQ(color.material()->color, color.color()) << color.name();
    }
    EXPECT_GE(names.size(), 6u);
}

TEST_F(ColorBlockContent, EveryTileIsInViewOnTheNarrowestScreen) {
    // Set before the scene is loaded, so the camera starts with the 4:3 shape.
    Screen::SetSize({1024, 768});
    SceneLoad::LoadNow("MiniGame_ColorBlock");
    RunSeconds(1);
    for (const Ref<ColorBlock_Platform>& tile : World::FindAll<ColorBlock_Platform>()) {
        const Vector3 pixel = Camera::main()->WorldToScreenPoint(tile->transform()->position());
        EXPECT_TRUE(Screen::safeArea().Contains(Vector2{pixel}));
    }
}

TEST_F(ColorBlockContent, EvenTheHighestJumpAtTheDropEndsInDeathBeforeTheTilesComeBack) {
    SceneLoad::LoadNow("MiniGame_ColorBlock");
    Character& player = *Player::instance()->character();
    player.ActiveBooster(BoosterType::Shoes);
    // Hides the safe tiles as well, so nothing is left to land on, and presses jump in the same
    // call. With the shoes booster on, this is the longest time the player can stay up.
    Wendle::StaticBus<Event_ColorBlock_PlatformHide>::Subscribe(&player, [] {
        for (const Ref<ColorBlock_Platform>& tile : World::FindAll<ColorBlock_Platform>()) {
            tile->sceneObject()->SetActive(false);
        }
        Input::PushKey("Space", true);
    });
    float highest = 0.f;
    ASSERT_TRUE(RunUntil([&] {
        // Recorded before the state is tested, so the frame of the death is included.
        highest = std::max(highest, player.transform()->position().y);
        return player.state() == Character::State::Die;
    }));
    // Proves that the boosted jump took place. Without it, a plain fall would pass the test too.
    EXPECT_GT(highest, 4.f);
    // Still the first round, so the death came before the next one began.
    EXPECT_EQ(World::Find<ColorBlock_Master>()->roundIndex(), 0);
}

}  // namespace
}  // namespace Game
