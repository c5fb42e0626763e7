/*
 * Follows flows through waiting, failure, cancelling and scene changes by means of a diary that
 * they write in. Actors await one another's flows, and a scope guard notes when a flow's locals
 * are torn down, so the text shows both what ran and in what order.
 */
#include "platform/flow/Flow.h"

#include <gmock/gmock.h>

#include "platform/assets/Assets.h"
#include "platform/assets/SceneLoad.h"
#include "platform/core/Clock.h"
#include "platform/core/ScopeExit.h"
#include "platform/flow/Wait.h"
#include "tests/support/EngineTest.h"

namespace Platform {
namespace {

struct Actor : Component {
    Flow<int> Count(float seconds) {
        // Runs however the flow ends, be it by result, exception or cancelling, so the diary shows
        // that the locals were released.
        const ScopeExit unwind([this] { *diary += name() + ".unwound "; });
        co_await Seconds(seconds);
        if (fails) {
            throw std::runtime_error("tripped");
        }
        co_return 7;
    }

    Flow<> Ask(Ref<Actor> other) {
        const int answer = co_await other->Count(1.f);
        *diary += name() + ".heard" + std::to_string(answer) + " ";
    }

    Flow<> Both(Ref<Actor> first, Ref<Actor> second) {
        co_await WhenAll(first->Count(1.f), second->Count(2.f));
        *diary += "both ";
    }

    Flow<> Act(std::function<void()> action) {
        // Gives the caller a frame to store the handle before the action uses it.
        co_await NextFrame();
        action();
        *diary += "acted ";
        co_await Seconds(0);
        *diary += "went on ";
    }

    // Writes through its argument rather than the diary member, because the actor itself is gone
    // with its scene by then.
    Flow<> Linger(std::string* written) {
        co_await Outlive();
        co_await UnscaledSeconds(1);
        *written += "lingered ";
    }

    std::string* diary = nullptr;
    bool fails = false;
};

class FlowTest : public Testing::EngineTest {
protected:
    // Ending flows still write to the diary, so the engine has to go before this class's members
    // do.
    ~FlowTest() override { engine.reset(); }

    Ref<Actor> Make(const char* name) {
        const auto actor = SceneObject::Create(name)->AddComponent<Actor>();
        actor->diary = &diary;
        return actor;
    }

    std::string diary;
    Ref<Actor> a = Make("A");
    Ref<Actor> b = Make("B");
};

TEST_F(FlowTest, AResultArrivesInTheFrameThatTheWaitEnds) {
    a->Ask(b).Forget();
    // The wait of one second ends in the sixtieth frame, and the answer must be heard in that same
    // frame.
    RunFrames(59);
    EXPECT_EQ(diary, "");
    RunFrames();
    EXPECT_EQ(diary, "B.unwound A.heard7 ");
    EXPECT_EQ(Flows::count(), 0);
}

TEST_F(FlowTest, FlowsThatAwaitOneAnotherEndTogetherAndSilently) {
    const std::function<void(FlowHandle)> endings[] = {
        [](FlowHandle flow) { flow.Cancel(); },
        [this](FlowHandle) { Destroy(a); },
        [this](FlowHandle) { Destroy(b); },
    };
    for (const auto& end : endings) {
        // Two of the endings destroy an actor, so every round starts with new ones.
        a = Make("A");
        b = Make("B");
        end(a->Ask(b).Forget());
        RunSeconds(2);
        EXPECT_EQ(std::exchange(diary, ""), "B.unwound ");
        EXPECT_EQ(Flows::count(), 0);
    }
}

TEST_F(FlowTest, AFailureReachesTheAwaiterAndIsLoggedOnce) {
    b->fails = true;
    a->Ask(b).Forget();
    RunSeconds(2);
    // The failure began in B but is logged for A, whose flow nobody awaits.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("A (Actor): tripped"));
}

TEST_F(FlowTest, AFlowThatEndsItselfStopsAtItsNextWait) {
    FlowHandle own;
    own = a->Act([&] { own.Cancel(); }).Forget();
    b->Act([this] { DestroyImmediate(b->sceneObject()); }).Forget();
    RunFrames(3);
    EXPECT_EQ(diary, "acted acted ");
}

TEST_F(FlowTest, OnlyAFlowThatSaysSoOutlivesItsScene) {
    a->Linger(&diary).Forget();
    b->Count(5.f).Forget();
    // With scaled time standing still, B's flow can end only through the scene change, and the
    // lingering one through its unscaled wait.
    Clock::SetTimeScale(0.f);
    Assets::AddText("Scenes/Next", "children: []");
    SceneLoad::Start("Next");
    RunSeconds(2);
    EXPECT_EQ(diary, "B.unwound lingered ");
}

TEST_F(FlowTest, WaitingForSeveralTakesTheLongestAndCancelsThemAll) {
    a->Both(a, b).Forget();
    RunSeconds(2);
    EXPECT_EQ(std::exchange(diary, ""), "A.unwound B.unwound both ");
    a->Both(a, b).Forget().Cancel();
    // No frame runs in between, so the cancel must take both awaited flows with it at once.
    EXPECT_EQ(Flows::count(), 0);
}

}  // namespace
}  // namespace Platform
