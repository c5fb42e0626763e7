/*
 * Checks the preference store against a real preferences.json in the test's data folder,
 * relaunching so that values read back come from the file and not from memory. The damage tests
 * clear the log between the relaunch and the first read, because that read is what loads the file
 * and gives the warning they count. Damaged text is copied to a .damaged file and may then be
 * replaced, while a file that can't be read at all is left as it is for the whole run.
 */
#include "platform/storage/Preferences.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include "platform/storage/Files.h"
#include "tests/support/EngineTest.h"

namespace Platform {
namespace {

using PreferenceStore = Testing::EngineTest;

TEST_F(PreferenceStore, KeepsValuesExactlyAcrossRuns) {
    Preferences::SetString("text", "a \"quoted\" é");
    Preferences::SetInt("whole", -12);
    // Floats of this size lie 128 apart, so this one is held as 1800000128. Written with too few
    // digits it would come back as its neighbour 1800000000.
    Preferences::SetFloat("time", 1.8000001e9f);
    Relaunch();
    EXPECT_EQ(Preferences::GetString("text"), "a \"quoted\" é");
    EXPECT_EQ(Preferences::GetInt("whole"), -12);
    EXPECT_EQ(Preferences::GetFloat("time"), 1.8000001e9f);
    EXPECT_EQ(Preferences::GetInt("text", 4), 4);
    EXPECT_EQ(Preferences::GetInt("missing", 5), 5);
}

TEST_F(PreferenceStore, MalformedFileGivesOneWarningAndTheDefaults) {
    const std::string path = dataFolder + "/preferences.json";
    // Empty, cut short, a comma too many, not an object, and nested 99999 deep, which could
    // exhaust the stack of a parser that calls itself for each level. The cut text doesn't give 1
    // for a, since more digits might have followed.
    for (const std::string& text : {std::string(), std::string("{\"a\": 1"), std::string("{\"consent\": \"granted\",}"),
                                    std::string("[1]"), std::string(99999, '[')}) {
        Files::Write(path, text);
        Relaunch();
        Log::Clear();
        EXPECT_EQ(Preferences::GetInt("a", 7), 7);
        EXPECT_EQ(Preferences::GetInt("b", 8), 8);
        ASSERT_EQ(Log::lineCount(), 1);
        EXPECT_EQ(Log::Recent()[0].level, LogLevel::Warning);
        EXPECT_THAT(Log::Recent()[0].text, testing::HasSubstr("preferences.json"));

        // What was damaged is kept aside before the first change writes over it; an empty file held nothing.
        if (!text.empty()) {
            EXPECT_THAT(Log::Recent()[0].text, testing::HasSubstr("kept it as " + path + ".damaged"));
            EXPECT_EQ(Files::Read(path + ".damaged"), text);
        }
        Preferences::SetInt("b", 2);
        Relaunch();
        EXPECT_EQ(Preferences::GetInt("b"), 2);
    }
}

// A stray comma or a cut must not cost the values before it, such as the player's consent answer; a member that the
// damage reaches, or follows, is not trusted.
TEST_F(PreferenceStore, DamagedFileKeepsTheValuesBeforeTheDamage) {
    const std::string path = dataFolder + "/preferences.json";
    // A member counts once the comma after it has been read. So the 3 before a stray comma is
    // kept, but 34 at a cut may be the start of a longer number, and a value that runs straight
    // into the next name is dropped. The quotes and the brace inside the second text must not be
    // taken for its end.
    const struct {
        const char* text;
        const char* consent;  ///< What is read back.
        int visits;
    } cases[] = {
        {R"({"consent": "granted", "visits": 3,})", "granted", 3},
        {"{\n  \"consent\": \"a, \\\"b\\\" {\",\n  \"visits\": 3\n", "a, \"b\" {", 0},
        {R"({"consent": "granted", "visits": 34)", "granted", 0},
        {R"({"nested": {"x": [1, 2]}, "consent": "denied", "visits": 3 "more": 1})", "denied", 0},
        {R"({"consent": "granted" "visits": 3})", "ask", 0},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.text);
        Files::Write(path, row.text);
        Relaunch();
        Log::Clear();
        EXPECT_EQ(Preferences::GetString("consent", "ask"), row.consent);
        EXPECT_EQ(Preferences::GetInt("visits", 0), row.visits);
        const std::vector<std::string> warnings = RecentWarnings();
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_THAT(warnings[0], testing::HasSubstr("kept it as " + path + ".damaged"));
        EXPECT_EQ(Files::Read(path + ".damaged"), row.text);
    }
}

TEST_F(PreferenceStore, FileThatCannotBeReadIsNeverWrittenOverInThatRun) {
    namespace fs = std::filesystem;
    const std::string path = dataFolder + "/preferences.json";
    // Opening a pipe that nobody writes to would block, so the kind of file has to be looked at
    // before it is opened.
    const struct {
        const char* reason;
        std::function<void()> spoil;
    } cases[] = {
        {"is a folder", [&] { fs::create_directory(path); }},
        {"is a named pipe", [&] { mkfifo(path.c_str(), 0644); }},
        {"holds 52428800 bytes, more than the 4194304",
         [&] {
             Files::Write(path, "{\"consent\": \"granted\"}");
             // 50 << 20 is 52428800 bytes. The answer at the front of the file must not be used
             // either.
             fs::resize_file(path, 50 << 20);
         }},
    };
    for (const auto& unreadable : cases) {
        SCOPED_TRACE(unreadable.reason);
        fs::remove_all(path);
        unreadable.spoil();
        const auto kind = fs::status(path).type();
        // Asking the size of a folder or a pipe fails; with an error code that gives a value to
        // compare instead of an exception.
        std::error_code noSize;
        const auto size = fs::file_size(path, noSize);

        Relaunch();
        Log::Clear();
        EXPECT_EQ(Preferences::GetString("consent", "ask"), "ask");
        // The change holds in memory for the rest of the run, though the file isn't touched.
        Preferences::SetString("consent", "denied");
        EXPECT_EQ(Preferences::GetString("consent"), "denied");
        const std::vector<std::string> warnings = RecentWarnings();
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_THAT(warnings[0], testing::HasSubstr(path + ": " + unreadable.reason));
        EXPECT_THAT(warnings[0], testing::HasSubstr("no preference will be saved this time"));
        EXPECT_EQ(fs::status(path).type(), kind);
        EXPECT_EQ(fs::file_size(path, noSize), size);
        EXPECT_FALSE(fs::exists(path + ".damaged"));
    }
}

TEST_F(PreferenceStore, ValueOfTheWrongKindIsNamedOnce) {
    Preferences::SetString("visits", "many");
    Log::Clear();
    EXPECT_EQ(Preferences::GetInt("visits", 3), 3);
    EXPECT_EQ(Preferences::GetFloat("visits", 4.f), 4.f);
    EXPECT_EQ(Preferences::GetString("visits"), "many");
    const std::vector<std::string> warnings = RecentWarnings();
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_THAT(warnings[0], testing::HasSubstr("preferences.json"));
    EXPECT_THAT(warnings[0], testing::HasSubstr("for visits, found \"many\""));
}

}  // namespace
}  // namespace Platform
