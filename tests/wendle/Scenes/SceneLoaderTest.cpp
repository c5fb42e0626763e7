#include "wendle/Runtime/Scenes/SceneLoader.h"

#include <gmock/gmock.h>

#include "platform/assets/Assets.h"
#include "platform/core/Clock.h"
#include "platform/ui/Ui.h"
#include "tests/support/UiTest.h"
#include "wendle/Runtime/Scenes/SceneLoaderHelper.h"

namespace Wendle {
namespace {

using namespace Platform;

class LoadingScreen : public Testing::UiTest {
protected:
    LoadingScreen() {
        Assets::AddText("Scenes/First", "children: [{name: Marker}]");
        Assets::AddText("Scenes/Second", "children: []");
    }

    bool RunChange() {
        return RunUntil([] { return !SceneLoader::instance()->isTransiting(); });
    }
};

TEST_F(LoadingScreen, CoversTheChangeFillsItsBarAndIgnoresASecondRequest) {
    Clock::SetTimeScale(0.f);
    SceneLoaderHelper::Load("First");
    SceneLoaderHelper::Load("Second");
    SceneLoader& loader = *SceneLoader::instance();
    std::vector<float> progress;
    loader.onLoadProgress().Add(&loader, [&](float value) { progress.push_back(value); });

    RunSeconds(loader.fadeInDuration());
    EXPECT_NE(World::activeScene().name, "First");
    EXPECT_THAT(Texts(), testing::ElementsAre("Loading..."));
    EXPECT_TRUE(Ui::HitTest({1.f, 1.f}).target);

    ASSERT_TRUE(RunChange());
    EXPECT_EQ(World::activeScene().name, "First");
    EXPECT_FALSE(Ui::HitTest({1.f, 1.f}).target);
    ASSERT_GT(progress.size(), 10u);
    EXPECT_TRUE(std::ranges::is_sorted(progress));
    EXPECT_LE(progress.front(), 0.7f);
    EXPECT_EQ(progress.back(), 1.f);

    const Ref<SceneObject> marker = World::FindNamed("Marker");
    SceneLoaderHelper::Reload();
    ASSERT_TRUE(RunChange());
    EXPECT_FALSE(marker);
    EXPECT_TRUE(World::FindNamed("Marker"));
    EXPECT_EQ(World::FindAll<SceneLoader>().size(), 1u);
}

TEST_F(LoadingScreen, ServesLaterRequestsAfterAFailure) {
    EXPECT_ANY_THROW(SceneLoaderHelper::Load("Missing"));
    EXPECT_FALSE(SceneLoader::instance()->isTransiting());

    const Ref<SceneObject> saboteur = Spawn("name: Saboteur");
    SceneLoader::instance()->onFadeInEnd().Add(saboteur.get(), [] { throw std::runtime_error("broken"); });
    SceneLoaderHelper::Load("First");
    ASSERT_TRUE(RunChange());
    EXPECT_EQ(TakeErrors().size(), 1u);

    DestroyImmediate(saboteur);
    SceneLoaderHelper::Load("Second");
    ASSERT_TRUE(RunChange());
    EXPECT_EQ(World::activeScene().name, "Second");
}

}  // namespace
}  // namespace Wendle
