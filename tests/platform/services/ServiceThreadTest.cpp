#include "platform/services/ServiceThread.h"

#include <gmock/gmock.h>

#include "platform/core/MainThread.h"
#include "tests/support/EngineTest.h"

namespace Platform {
namespace {

using Handoff = Testing::EngineTest;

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

}  // namespace
}  // namespace Platform
