#include "platform/services/ServiceThread.h"

#include <gmock/gmock.h>

#include <future>

#include "platform/core/MainThread.h"
#include "platform/fields/Fields.h"
#include "tests/support/EngineTest.h"

namespace Platform {
namespace {

using Handoff = Testing::EngineTest;

/// Acts at quit, where the saved blocks are written.
struct QuitWitness : Component {
    static void Describe(Fields<QuitWitness>&) {}
    void OnQuit() override { action(); }
    std::function<void()> action;
};

const Registration<QuitWitness> kRegistration;

TEST_F(Handoff, JobsRunByWhenTheyAreDueAndEachAnswerOnceInTheOrderPosted) {
    ServiceThread::Start();
    std::vector<std::string> heard;  // Main thread only.
    const auto answer = [&heard](std::string text) {
        return [&heard, text] { MainThread::Post([&heard, text] { heard.push_back(text); }); };
    };
    ServiceThread::Post(0.2f, answer("late"));
    ServiceThread::Post(0.1f, answer("first of two"));
    ServiceThread::Post(0.1f, answer("second of two"));
    ServiceThread::Post(0.f, answer("at once"));
    MainThread::Post([&heard] {
        heard.emplace_back("posted");
        MainThread::Post([&heard] { heard.emplace_back("posted from a post"); });
    });

    RunFrames(1);
    EXPECT_THAT(heard, testing::ElementsAre("posted", "at once"));
    RunSeconds(0.5);
    EXPECT_THAT(heard, testing::ElementsAre("posted", "at once", "posted from a post", "first of two", "second of two",
                                            "late"));
}

TEST_F(Handoff, QuitSavesFirstAndLeavesBehindAJobThatWaitsOutsideForEver) {
    struct Outside {
        std::promise<void> entered;
        std::promise<void> release;
        std::promise<bool> cameBack;  ///< With what `WaitOutside` said.
        std::atomic<bool> hasAnswered = false;
    };
    const auto outside = std::make_shared<Outside>();
    std::future<bool> cameBack = outside->cameBack.get_future();
    ServiceThread::RunFree();  // Else the frame would wait for the job as well.
    ServiceThread::Start();
    ServiceThread::Post(0.f, [outside, release = outside->release.get_future().share()] {
        outside->entered.set_value();
        const bool isRunOn = ServiceThread::WaitOutside([&release] { release.wait(); });
        outside->cameBack.set_value(isRunOn);
        if (isRunOn) {
            outside->hasAnswered = true;
        }
    });
    RunFrames(1);
    outside->entered.get_future().wait();

    bool wasWaitingAtQuit = false;
    Spawn("QuitWitness: {}")->GetComponent<QuitWitness>()->action = [&] {
        wasWaitingAtQuit = cameBack.wait_for(std::chrono::seconds(0)) == std::future_status::timeout;
    };
    engine.reset();
    EXPECT_TRUE(wasWaitingAtQuit);
    EXPECT_THAT(Log::Recent().back().text, testing::HasSubstr("has not answered"));

    // It comes back only after the run has gone, and must then leave it alone.
    outside->release.set_value();
    EXPECT_FALSE(cameBack.get());
    EXPECT_FALSE(outside->hasAnswered);
}

}  // namespace
}  // namespace Platform
