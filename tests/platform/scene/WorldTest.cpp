/*
 * Spawns small object trees from text, steps frames and checks the order in which the world calls
 * their components. The Diarist callbacks append to one shared diary, and taking the diary empties
 * it, so an expectation covers just what happened since the last one. Tests that need something to
 * happen inside a callback name it in actsOn and set action before running frames.
 */
#include "platform/scene/World.h"

#include <gmock/gmock.h>

#include "platform/assets/Assets.h"
#include "platform/assets/SceneLoad.h"
#include "platform/core/Clock.h"
#include "platform/core/RunState.h"
#include "platform/fields/Fields.h"
#include "tests/support/EngineTest.h"

namespace Platform {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

std::string s_diary;

/// Writes down its callbacks, and runs a test's action in one of them.
struct Diarist : Component {
    static void Describe(Fields<Diarist>& fields) { fields.Method("Ring", &Diarist::Ring); }

    void Ring() { Note("ring"); }
    void OnWake() override { Note("wake"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnFrame() override { Note("frame"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnQuit() override { Note("quit"); }

    // The entry is written before the action runs, so a callback that destroys its own object is
    // still on record. While actsOn is unset it matches none of the callbacks' words, and action
    // needs no value.
    void Note(const std::string& what) {
        s_diary += name() + "." + what + " ";
        if (what == actsOn) {
            action();
        }
    }

    std::string actsOn;
    std::function<void()> action;
};

const Registration<Diarist> kRegistration;

class WorldTest : public Testing::EngineTest {
protected:
    // The diary outlives each test, and objects torn down after a test's last check may still have
    // written to it.
    WorldTest() { s_diary.clear(); }
    static std::string Diary() { return std::exchange(s_diary, ""); }
};

TEST_F(WorldTest, ATreeWakesWholeThenIsEnabledThenStartsParentsFirst) {
    Spawn("{name: A, Diarist: {}, children: [{name: B, Diarist: {}}, {name: Off, active: false, Diarist: {}}]}");
    EXPECT_EQ(Diary(), "A.wake B.wake A.enable B.enable ");
    RunFrames();
    EXPECT_EQ(Diary(), "A.start B.start A.frame B.frame ");
}

TEST_F(WorldTest, ADisabledComponentWakesButWaitsToStartAndNeverTicksTwice) {
    const auto diarist = Spawn("{name: A, Diarist: {enabled: false}}")->GetComponent<Diarist>();
    RunFrames();
    EXPECT_EQ(Diary(), "A.wake ");
    // Round 0 starts the component and ticks it; round 1 only ticks it, as a start comes once.
    // Switching on, off and on again before the frame must not enter it twice, which a second
    // "A.frame" would show.
    for (int round = 0; round < 2; ++round) {
        diarist->SetEnabled(true);
        diarist->SetEnabled(false);
        diarist->SetEnabled(true);
        Diary();
        RunFrames();
        EXPECT_EQ(Diary(), round == 0 ? "A.start A.frame " : "A.frame ");
    }
}

TEST_F(WorldTest, DestructionWaitsForTheEndOfTheFrameAndSkipsWhatNeverWoke) {
    const auto object = Spawn("{name: A, Diarist: {}, children: [{name: Off, active: false, Diarist: {}}]}");
    RunFrames();
    Diary();
    Destroy(object);
    // The object still exists until the frame ends, so it can be destroyed twice; the diary must
    // show one destroy. Off leaves no entry because it never woke, yet the object count shows that
    // it went too.
    Destroy(object);
    EXPECT_TRUE(object);
    RunFrames();
    EXPECT_EQ(Diary(), "A.frame A.disable A.destroy ");
    EXPECT_FALSE(object);
    EXPECT_EQ(World::objectCount(), 0);
}

TEST_F(WorldTest, ACallbackMayDestroyItsOwnParentAtOnce) {
    for (const char* callback : {"start", "frame", "disable", "destroy"}) {
        const auto parent = Spawn("{name: A, Diarist: {}, children: [{name: B, Diarist: {}}]}");
        const auto child = parent->FindChild("B")->GetComponent<Diarist>();
        child->actsOn = callback;
        child->action = [parent] { DestroyImmediate(parent); };
        RunFrames();
        // For "start" and "frame" the child went in the frames above and its reference is empty.
        // For "disable" and "destroy" it still lives, and this call sets off the callback that
        // destroys the parent in the middle of the child's own destruction.
        Destroy(child ? child->sceneObject() : nullptr);
        RunFrames();
        EXPECT_EQ(World::objectCount(), 0) << callback;
        EXPECT_THAT(Diary(), testing::AllOf(HasSubstr("A.destroy"), HasSubstr("B.destroy")));
    }
}

TEST_F(WorldTest, AFailingCallbackIsLoggedWithItsPathAndTheFrameGoesOn) {
    const auto parent = Spawn("{name: A, children: [{name: B, Diarist: {}}, {name: C, Diarist: {}}]}");
    const auto failing = parent->GetComponentInChildren<Diarist>();
    failing->actsOn = "frame";
    // Using an empty reference throws, which makes B's frame callback fail; its sibling C must
    // still get its frame.
    failing->action = [] { Ref<Component>()->name(); };
    RunFrames();
    EXPECT_THAT(TakeErrors(), ElementsAre("A/B (Diarist): an empty reference was used"));
    EXPECT_THAT(Diary(), HasSubstr("C.frame"));
}

TEST_F(WorldTest, AHeldBackSceneReplacesAllButTheSurvivorsAndIsAnnouncedOnceAwake) {
    Assets::AddText("Scenes/Next", "children: [{name: New, Diarist: {}}]");
    Spawn("{name: Old, Diarist: {enabled: false}}");
    const auto survivor = Spawn("{name: Kept, Diarist: {enabled: false}}");
    survivor->KeepAcrossScenes();
    World::eventActiveSceneChanged().Add(survivor.get(), [](const Scene&, const Scene& next) { s_diary += next.name; });
    SceneLoad load = SceneLoad::Start("Next");
    load.SetAllowActivation(false);
    RunFrames(5);
    EXPECT_EQ(load.progress(), 0.9f);
    Diary();

    load.SetAllowActivation(true);
    RunFrames();
    // "Next" is the listener's entry, written without a space: the change is announced after New
    // is enabled and before it starts. Old was disabled, so it is destroyed without a disable
    // entry.
    EXPECT_EQ(Diary(), "Old.destroy New.wake New.enable NextNew.start New.frame ");
    EXPECT_TRUE(load.isDone());

    engine.reset();
    EXPECT_EQ(Diary(), "Kept.quit New.quit New.disable New.destroy Kept.destroy ");
}

TEST_F(WorldTest, ACallByNameComesOnScaledTime) {
    Spawn("{name: A, Diarist: {enabled: false}}")->GetComponent<Diarist>()->CallAfter("Ring", 1.f);
    Clock::SetTimeScale(0.5f);
    // At half speed 1.9 seconds make 0.95 of scaled time, short of the 1 asked for; the next 0.1
    // completes it. The call reaches a disabled component too.
    RunSeconds(1.9);
    EXPECT_EQ(Diary(), "A.wake ");
    RunSeconds(0.1);
    EXPECT_EQ(Diary(), "A.ring ");
}

TEST_F(WorldTest, ReparentingKeepsTheWorldPoseAndFollowsTheNewParent) {
    const auto parent = Spawn("{at: [1, 2, 3], rotate: 90, scale: 2}")->transform();
    const auto child = Spawn("{at: [5, 2, 3]}")->transform();
    child->SetParent(parent);
    // The child stands 4 along x from a parent turned by 90° and scaled by 2, which is 2 along the
    // parent's z. Once the parent's turn is undone, those 2 become 4 along world z: 3 + 4 = 7.
    EXPECT_LT(Distance(child->localPosition(), Vector3{0, 0, 2}), 1e-5f);
    EXPECT_LT(Distance(child->worldScale(), Vector3{1}), 1e-5f);
    parent->SetEulerAngles({});
    EXPECT_LT(Distance(child->position(), Vector3{1, 2, 7}), 1e-5f);
    EXPECT_THROW(parent->SetParent(child), std::logic_error);
}

}  // namespace
}  // namespace Platform
