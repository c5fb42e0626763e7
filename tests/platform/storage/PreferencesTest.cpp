#include "platform/storage/Preferences.h"

#include <gmock/gmock.h>

#include "platform/storage/Files.h"
#include "tests/support/EngineTest.h"

namespace Platform {
namespace {

using PreferenceStore = Testing::EngineTest;

TEST_F(PreferenceStore, KeepsValuesExactlyAcrossRuns) {
    Preferences::SetString("text", "a \"quoted\" é");
    Preferences::SetInt("whole", -12);
    Preferences::SetFloat("time", 1.8000001e9f);
    Relaunch();
    EXPECT_EQ(Preferences::GetString("text"), "a \"quoted\" é");
    EXPECT_EQ(Preferences::GetInt("whole"), -12);
    EXPECT_EQ(Preferences::GetFloat("time"), 1.8000001e9f);
    EXPECT_EQ(Preferences::GetInt("text", 4), 4);
    EXPECT_EQ(Preferences::GetInt("missing", 5), 5);
}

TEST_F(PreferenceStore, MalformedFileGivesOneWarningAndTheDefaults) {
    for (const std::string& text :
         {std::string(), std::string("{\"a\": 1"), std::string("[1]"), std::string(99999, '[')}) {
        Files::Write(dataFolder + "/preferences.json", text);
        Relaunch();
        Log::Clear();
        EXPECT_EQ(Preferences::GetInt("a", 7), 7);
        EXPECT_EQ(Preferences::GetInt("b", 8), 8);
        ASSERT_EQ(Log::lineCount(), 1);
        EXPECT_EQ(Log::Recent()[0].level, LogLevel::Warning);
        EXPECT_THAT(Log::Recent()[0].text, testing::HasSubstr("preferences.json"));
    }
}

}  // namespace
}  // namespace Platform
