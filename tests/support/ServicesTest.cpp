/*
 * Prepares and reads back the files through which the offline providers talk to a test. The setup
 * writes preferences and a services file into the data folder, and the readers parse the analytics
 * log found there, one JSON object to a line.
 */
#include "tests/support/ServicesTest.h"

#include <algorithm>
#include <sstream>

#include "platform/storage/Files.h"
#include "platform/storage/Json.h"
#include "platform/storage/Preferences.h"

namespace Testing {

using namespace Platform;

void ServicesTest::WriteFile(const std::string& name, const std::string& text) {
    Files::Write(dataFolder + "/" + name, text);
}

void ServicesTest::BeRegularPlayer(const std::string& ads) {
    // With the default clock of 1'800'000'000 this is 1'799'913'600.
    const int64_t yesterday = wallClock - 24 * 60 * 60;
    Preferences::SetString("pref_time_first_open", std::to_string(yesterday));
    Preferences::SetFloat("pref_time_install", static_cast<float>(yesterday));
    // The value is pasted in unescaped, so it must not contain quotes or backslashes.
    WriteFile("services.json", R"({"consent": "granted", "ads": ")" + ads + "\"}");
}

std::vector<Data> ServicesTest::SentEvents() const {
    std::vector<Data> events;
    // A file that cannot be read counts as empty, which gives no events.
    std::istringstream lines(Files::Read(dataFolder + "/analytics.jsonl").value_or(""));
    for (std::string line; std::getline(lines, line);) {
        events.push_back(Json::Parse(line));
    }
    return events;
}

std::vector<std::string> ServicesTest::SentShowEvents() const {
    std::vector<std::string> names;
    for (const Data& event : SentEvents()) {
        // Each event must have a name, as the result of the lookup is used unchecked.
        if (const std::string& name = event.Find("name")->text; name != "login" && name != "ad_impression") {
            names.push_back(name);
        }
    }
    return names;
}

// Counts lines, so a line that contains the text twice counts once.
int ServicesTest::CountLogged(const std::string& text) {
    const auto contains = [&](const LogLine& line) { return line.text.find(text) != std::string::npos; };
    return static_cast<int>(std::ranges::count_if(Log::Recent(), contains));
}

}  // namespace Testing
