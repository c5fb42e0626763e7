#pragma once

#include "platform/fields/Data.h"
#include "tests/support/UiTest.h"

namespace Testing {

/// For tests that meet the offline providers through their files.
class ServicesTest : public UiTest {
protected:
    /// Into the data folder. The providers read theirs when they are first used.
    void WriteFile(const std::string& name, const std::string& text);

    /// Makes this a device that has had the game, and allowed ads, for a day. `ads` is as in services.json.
    void BeRegularPlayer(const std::string& ads = "fill");

    std::vector<Platform::Data> SentEvents() const;

    /// Without the login and the paid impressions.
    std::vector<std::string> SentShowEvents() const;

    /// How many of the latest lines of the log contain the text.
    static int CountLogged(const std::string& text);
};

}  // namespace Testing
