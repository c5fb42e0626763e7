/*
 * Runs scene changes behind the loading screen and checks that they end with the screen out of the
 * way, whether they succeed, fail or fall back to another scene. Scenes are text assets; each
 * change is asked for through the static helper, then frames run until the loader reports that it
 * is no longer in transit. Errors are taken from the log, so a case also states how many it
 * expects.
 */
#include "wendle/Runtime/Scenes/SceneLoader.h"

#include <gmock/gmock.h>

#include "platform/assets/Assets.h"
#include "platform/core/Clock.h"
#include "platform/fields/Fields.h"
#include "platform/ui/Ui.h"
#include "tests/support/UiTest.h"
#include "wendle/Runtime/Scenes/SceneLoaderHelper.h"

namespace Wendle {
namespace {

using namespace Platform;

/// As a mode does whose screen's file is wrong, and which then shows no way out.
struct FailsToStart : Component {
    void OnStart() override { throw std::runtime_error("cannot start"); }
};

// Lets the scene texts below name the component.
const Registration<FailsToStart> kRegistration;

class LoadingScreen : public Testing::UiTest {
protected:
    LoadingScreen() {
        Assets::AddText("Scenes/First", "children: [{name: Marker}]");
        Assets::AddText("Scenes/Second", "children: []");
    }

    // False means the loader was still in transit when RunUntil gave up, so callers assert on it.
    bool RunChange() {
        return RunUntil([] { return !SceneLoader::instance()->isTransiting(); });
    }
};

TEST_F(LoadingScreen, CoversTheChangeFillsItsBarAndIgnoresASecondRequest) {
    // With game time stopped, the fades and the bar can finish just because they do not depend on
    // the time scale.
    Clock::SetTimeScale(0.f);
    SceneLoaderHelper::Load("First");
    // Dropped, not queued: the change to First is already under way, and First is the scene that
    // arrives.
    SceneLoaderHelper::Load("Second");
    SceneLoader& loader = *SceneLoader::instance();
    std::vector<float> progress;
    loader.onLoadProgress().Add(&loader, [&](float value) { progress.push_back(value); });

    RunSeconds(loader.fadeInDuration());
    // The screen covers everything and takes touches before the old scene is replaced.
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

    // A reload builds the scene anew: the old reference goes null while an object of the same name
    // exists again. The loader itself survives, and no second one is made.
    const Ref<SceneObject> marker = World::FindNamed("Marker");
    SceneLoaderHelper::Reload();
    ASSERT_TRUE(RunChange());
    EXPECT_FALSE(marker);
    EXPECT_TRUE(World::FindNamed("Marker"));
    EXPECT_EQ(World::FindAll<SceneLoader>().size(), 1u);
}

TEST_F(LoadingScreen, AChangeThatFailsIsLoggedOnceAndStillFadesOutForTheNext) {
    Assets::AddText("Scenes/Broken", "children: [{name: Half, NoSuchComponent: {}}]");
    const auto loadSabotaged = [this] {
        const Ref<SceneObject> saboteur = Spawn("name: Saboteur");
        // Throws once the screen has faded in, before the scene is loaded; the change must go on,
        // so this row alone arrives.
        SceneLoader::instance()->onFadeInEnd().Add(saboteur.get(), [] { throw std::runtime_error("broken"); });
        SceneLoaderHelper::Load("First");
    };
    struct Case {
        std::string what;
        std::function<void()> change;
        std::string error;
        bool arrives;  ///< Whether the scene changes all the same.
    };
    // The first creates the loading screen, which shows from the moment it is made.
    const Case cases[] = {
        {"no such scene", [] { SceneLoaderHelper::Load("Missing"); }, "Scenes/Missing.yaml", false},
        {"no such build index", [] { SceneLoaderHelper::Load(99); }, "no scene has build index 99", false},
        {"a wrong scene file", [] { SceneLoaderHelper::Load("Broken"); }, "Scenes/Broken.yaml:1", false},
        {"a handler that throws", loadSabotaged, "broken", true},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.what);
        const std::string before = World::activeScene().name;
        row.change();
        ASSERT_TRUE(RunChange());
        const std::vector<std::string> errors = TakeErrors();
        // One failure gives one log entry, and TakeErrors leaves the list empty for the next row.
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_THAT(errors.front(), testing::HasSubstr(row.error));
        EXPECT_EQ(World::activeScene().name, row.arrives ? "First" : before);
        EXPECT_FALSE(ShowsText("Loading..."));
        EXPECT_FALSE(Ui::HitTest({1.f, 1.f}).target);
    }
    SceneLoaderHelper::Load("Second");
    ASSERT_TRUE(RunChange());
    EXPECT_EQ(World::activeScene().name, "Second");
}

TEST_F(LoadingScreen, ASceneThatLogsAnErrorAsItStartsGivesWayToTheFallbackWhichStaysWhatever) {
    // The loading screen's own file names Game as the fallback.
    Assets::AddText("Scenes/Game", "children: [{name: Home, FailsToStart: {}}]");
    Assets::AddText("Scenes/Stranding", "children: [{name: Mode, FailsToStart: {}}]");
    SceneLoaderHelper::Load("First");
    ASSERT_TRUE(RunChange());
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());

    SceneLoaderHelper::Load("Stranding");
    ASSERT_TRUE(RunChange());
    EXPECT_EQ(World::activeScene().name, "Game");
    EXPECT_FALSE(ShowsText("Loading..."));
    // Both scenes fail as they start, hence the two errors. Game stays although it logs an error
    // too, which keeps the loader from falling back to the same scene over and over.
    EXPECT_THAT(TakeErrors(),
                testing::ElementsAre(testing::HasSubstr("cannot start"), testing::HasSubstr("cannot start")));
    EXPECT_EQ(std::ranges::count_if(Log::Recent(),
                                    [](const LogLine& line) {
                                        return line.level == LogLevel::Warning &&
                                               line.text.find("scene Stranding logged errors") != std::string::npos &&
                                               line.text.ends_with("going on to Game");
                                    }),
              1);

    SceneLoaderHelper::Load("First");
    ASSERT_TRUE(RunChange());
    EXPECT_EQ(World::activeScene().name, "First");
}

}  // namespace
}  // namespace Wendle
