/*
 * Checks how jobs posted to the service thread hand their answers back to the main thread, and how
 * the engine quits while a job is still waiting. A job does not touch the test's list itself but
 * posts its answer, which runs in a frame. The quit test holds a job with a promise and reads the
 * log to see when it was given up.
 */
#include "platform/services/ServiceThread.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <future>
#include <thread>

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

    // A post made while posts are being run waits for the next frame, so "posted from a post" is
    // not heard yet.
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
        std::atomic<bool> hasAnswered = false;
    };
    // Shared with the job, which may outlast everything else in this test.
    const auto outside = std::make_shared<Outside>();
    std::shared_future<void> release = outside->release.get_future().share();
    ServiceThread::RunFree();  // Else the frame would wait for the job as well.
    ServiceThread::Start();
    ServiceThread::Post(0.f, [outside, release] {
        outside->entered.set_value();
        ServiceThread::WaitOutside([&release] { release.wait(); });
        outside->hasAnswered = true;
    });
    RunFrames(1);
    // Quitting must find the job already begun, not still in the queue.
    outside->entered.get_future().wait();

    const auto logHas = [](const std::string& text) {
        return std::ranges::any_of(Log::Recent(),
                                   [&text](const LogLine& line) { return line.text.find(text) != std::string::npos; });
    };
    // Starts as true so that the test also fails if OnQuit is never called.
    bool wasGivenUpBeforeTheSaves = true;
    Spawn("QuitWitness: {}")->GetComponent<QuitWitness>()->action = [&] {
        wasGivenUpBeforeTheSaves = logHas("has not answered");
    };
    engine.reset();
    EXPECT_FALSE(wasGivenUpBeforeTheSaves);
    EXPECT_TRUE(logHas("has not answered"));

    // It comes back only after the run has gone, and must then leave it alone.
    outside->release.set_value();
    while (!logHas("answered after the game had quit")) {
        std::this_thread::yield();
    }
    // WaitOutside must not return to the job once the run has gone, so the line after it is never
    // reached.
    EXPECT_FALSE(outside->hasAnswered);
}

}  // namespace
}  // namespace Platform
