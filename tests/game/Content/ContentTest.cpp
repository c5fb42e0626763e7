/*
 * Walks through the assets and the configuration lists to find broken or missing content without
 * playing a game. Assets are listed by path and loaded one at a time, and the path or title is
 * added to a failure to show which one is at fault. The game and skin lists come from their
 * factories and are compared with the engine settings and with the remote switches.
 */
#include <gmock/gmock.h>

#include <set>

#include "game/Scripts/Data/GameConstants.h"
#include "game/Scripts/Factory/FactoryCharacter.h"
#include "game/Scripts/Factory/FactoryMiniGame.h"
#include "nollex/Analytic/RemoteConfig.h"
#include "platform/assets/Assets.h"
#include "platform/assets/Template.h"
#include "platform/engine/EngineSettings.h"
#include "platform/ui/UiGroup.h"
#include "tests/support/EngineTest.h"
#include "wendle/Runtime/Views/View.h"

namespace Game {
namespace {

using namespace Platform;
using ContentTest = Testing::EngineTest;

TEST_F(ContentTest, EveryFileLoads) {
    for (const std::string& path : Assets::ListAll()) {
        EXPECT_NO_THROW(Assets::LoadAny(path)) << path;
    }
}

TEST_F(ContentTest, EveryViewHasAGroupBesideIt) {
    int views = 0;
    for (const std::string& path : Assets::ListAll()) {
        // The cast gives null for assets that are not templates, and those are passed over.
        if (const auto* screen = dynamic_cast<const Template*>(&Assets::LoadAny(path))) {
            for (const auto& view : screen->root().GetComponentsInChildren<Wendle::View>(Search::All)) {
                EXPECT_TRUE(view->GetComponent<UiGroup>()) << path;
                ++views;
            }
        }
    }
    // Keeps the test from passing when no view was found at all.
    EXPECT_GT(views, 0);
}

TEST_F(ContentTest, TheCatalogueHasEveryKindOfGameAndOnlyTheOneWithoutAModeIsComingSoon) {
    EXPECT_EQ(FactoryMiniGame::configs().size(), 8u);
    for (const Ref<MiniGameConfig>& config : FactoryMiniGame::configs()) {
        // Equality works both ways: this type must be marked as coming soon, and no other may be.
        EXPECT_EQ(config->isComingSoon(), config->type() == MiniGameType::MonsterCollection) << config->title();
    }
}

TEST_F(ContentTest, EveryPlayableTileHasItsPictureAndAListedScene) {
    const std::vector<std::string>& scenes = Assets::Load<EngineSettings>("Settings/Engine")->scenes;
    EXPECT_EQ(scenes.at(0), "Splash");
    EXPECT_EQ(scenes.at(GameConstants::sceneHome), "Game");

    std::set<MiniGameType> types;
    for (const Ref<MiniGameConfig>& config : FactoryMiniGame::configs()) {
        // A type that appears twice makes insert report false.
        EXPECT_TRUE(types.insert(config->type()).second) << config->title();
        if (!config->isComingSoon()) {
            EXPECT_THAT(scenes, testing::Contains(config->sceneName()));
            EXPECT_TRUE(Assets::Exists("Scenes/" + config->sceneName())) << config->title();
            EXPECT_TRUE(config->thumbnail()) << config->title();
        }
    }
}

TEST_F(ContentTest, EverySkinListHoldsSixOrMoreWithTheirPictures) {
    std::set<std::string> names;
    // The two low bits cover the four combinations of the switches: 1 sets the first, 2 the second
    // and 3 both. The list is fetched again after each change.
    for (const int flags : {0, 1, 2, 3}) {
        Nollex::RemoteConfig::CONFIG().characterStickEnable = flags & 1;
        Nollex::RemoteConfig::CONFIG().characterNonIPEnable = flags & 2;
        EXPECT_GE(FactoryCharacter::skins().size(), 6u);
        for (const Ref<CharacterSkinConfig>& skin : FactoryCharacter::skins()) {
            EXPECT_TRUE(skin->thumbnail() && skin->avatar() && skin->template_()) << skin->name();
            names.insert(skin->name());
        }
    }
    // Names are gathered over all four combinations, so the same six skins in each would not be
    // enough.
    EXPECT_GE(names.size(), 12u);
}

}  // namespace
}  // namespace Game
