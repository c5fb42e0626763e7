#pragma once

#include "platform/device/Input.h"
#include "tests/support/EngineTest.h"

namespace Testing {

/// An `EngineTest` with fingers and keys. Each of these calls runs the frame that takes the input.
class UiTest : public EngineTest {
protected:
    /// The pixel in the middle of the first active UI object of that name.
    static Platform::Vector2 Centre(std::string_view name);

    /// The texts of the visible labels, from the bottom up.
    static std::vector<std::string> Texts();
    static bool ShowsText(const std::string& text);

    void Down(int finger, const Platform::Vector2& pixel);
    void Move(int finger, const Platform::Vector2& pixel);
    void Up(int finger, const Platform::Vector2& pixel);
    void Tap(const Platform::Vector2& pixel);

    /// Taps the topmost visible label with that text. Throws when there is none.
    void TapText(const std::string& text);
    void Key(const std::string& key, bool isDown);
};

}  // namespace Testing
