/*
 * Checks how long single instances live: a Bank made on demand, and a scene switcher that
 * remembers where it came from. Scene changes take time, so SettledScene waits before it reads the
 * active scene.
 */
#include "nollex/Singleton.h"

#include "nollex/Scenes/SceneManager.h"
#include "platform/assets/Assets.h"
#include "tests/support/EngineTest.h"

namespace Nollex {

struct Bank : Singleton<Bank> {
    // Counts only if Instance() already yields this object during Init, so a count of 1 proves
    // both the order and the single call.
    void Init() override { initialisations += Instance() == this; }

    int initialisations = 0;
};

namespace {

using namespace Platform;

struct SdkSingletons : Testing::EngineTest {
    SdkSingletons() {
        for (const char* scene : {"Scenes/First", "Scenes/Second"}) {
            Assets::AddText(scene, "children: []");
        }
    }

    std::string SettledScene() {
        RunSeconds(0.2);
        return World::activeScene().name;
    }
};

TEST_F(SdkSingletons, SingletonIsMadeOnceAndNeverAgainAfterADestruction) {
    const Ref<Bank> bank = Bank::Instance();
    EXPECT_EQ(bank->name(), "(Singleton) Nollex.Bank");
    engine->Start("First");
    EXPECT_EQ(Bank::Instance(), bank);
    EXPECT_EQ(bank->initialisations, 1);

    // The Bank destroyed here is a second one, not the one handed out, yet Instance() gives
    // nothing afterwards.
    DestroyImmediate(SceneObject::Create("Other")->AddComponent<Bank>());
    EXPECT_FALSE(Bank::Instance());
}

TEST_F(SdkSingletons, SwitcherGoesBackAndForth) {
    const Ref<SceneManager> switcher = SceneManager::INSTANCE();
    switcher->ChangeScene("First");
    EXPECT_TRUE(switcher->isChangeScene);
    EXPECT_EQ(SettledScene(), "First");
    EXPECT_FALSE(switcher->isChangeScene);

    switcher->ChangeScene("Second");
    EXPECT_EQ(SettledScene(), "Second");
    switcher->BackScene();
    EXPECT_EQ(SettledScene(), "First");

    const Ref<SceneObject> inTheScene = SceneObject::Create("Doomed");
    switcher->ReloadScene();
    EXPECT_EQ(SettledScene(), "First");
    EXPECT_FALSE(inTheScene);
    // Reloading First does not make it its own predecessor, so the way back still leads to Second.
    EXPECT_EQ(switcher->oldScene, "Second");

    switcher->ChangeScene("Missing");
    EXPECT_EQ(SettledScene(), "First");
    // A failed change leaves the old scene active and the flag raised.
    EXPECT_TRUE(switcher->isChangeScene);
    EXPECT_EQ(TakeErrors().size(), 1);
}

}  // namespace
}  // namespace Nollex
