/*
 * Checks which lines the log remembers, in what order, and what its counters say after old lines
 * have dropped out.
 */
#include "platform/core/Log.h"

#include <gtest/gtest.h>

#include <string>

namespace Platform {
namespace {

class LogTest : public testing::Test {
protected:
    void SetUp() override {
        // The log is shared by the whole process, so the fixture swallows its output and clears it
        // around every test.
        Log::SetSink([](const LogLine&) {});
        Log::Clear();
    }
    void TearDown() override {
        Log::SetSink(nullptr);
        Log::Clear();
    }
};

TEST_F(LogTest, KeepsTheLatestTwoHundredLinesOldestFirstAndCountsThemAll) {
    for (int line = 0; line < 450; ++line) {
        if (line % 100 == 0) {
            Log::Error("line {}", line);
        } else {
            Log::Info("line {}", line);
        }
    }
    const std::vector<LogLine> recent = Log::Recent();
    ASSERT_EQ(recent.size(), 200u);
    EXPECT_EQ(recent.front().text, "line 250");
    EXPECT_EQ(recent[50].level, LogLevel::Error);
    EXPECT_EQ(recent.back().text, "line 449");
    EXPECT_EQ(Log::lineCount(), 450);
    EXPECT_EQ(Log::errorCount(), 5);

    // A line longer than a slot's room is kept whole, and a short one after it leaves nothing of it behind.
    const std::string longLine(1000, 'x');
    Log::Warning("{}", longLine);
    Log::Info("short");
    // Two more lines were added, so the long one is second to last of 200.
    EXPECT_EQ(Log::Recent()[198].text, longLine);
    EXPECT_EQ(Log::Recent().back().text, "short");

    Log::Clear();
    Log::Info("after");
    ASSERT_EQ(Log::Recent().size(), 1u);
    EXPECT_EQ(Log::Recent()[0].text, "after");
}

}  // namespace
}  // namespace Platform
