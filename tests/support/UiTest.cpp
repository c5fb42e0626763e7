/*
 * Turns gestures and keys into input events, each followed by a frame so that the engine has
 * handled it when the call returns. The lookups find objects by name or labels by their text, and
 * give the pixels to touch.
 */
#include "tests/support/UiTest.h"

#include <algorithm>
#include <stdexcept>

#include "platform/scene/World.h"
#include "platform/ui/Label.h"
#include "platform/ui/Ui.h"
#include "platform/ui/UiRect.h"

namespace Testing {

using namespace Platform;

Vector2 UiTest::Centre(std::string_view name) {
    return World::FindNamed(name)->GetComponent<UiRect>()->pixelCenter();
}

std::vector<std::string> UiTest::Texts() {
    std::vector<std::string> texts;
    for (const Ref<Label>& label : Ui::VisibleLabels()) {
        texts.push_back(label->text());
    }
    return texts;
}

// Compares whole texts, so a part of a label's text does not match.
bool UiTest::ShowsText(const std::string& text) {
    return std::ranges::count(Texts(), text) > 0;
}

void UiTest::Down(int finger, const Vector2& pixel) {
    Input::PushTouch(finger, Touch::Phase::Down, pixel);
    RunFrames();
}

void UiTest::Move(int finger, const Vector2& pixel) {
    Input::PushTouch(finger, Touch::Phase::Move, pixel);
    RunFrames();
}

void UiTest::Up(int finger, const Vector2& pixel) {
    Input::PushTouch(finger, Touch::Phase::Up, pixel);
    RunFrames();
}

// Press and release fall in separate frames, so a tap takes two.
void UiTest::Tap(const Vector2& pixel) {
    Down(0, pixel);
    Up(0, pixel);
}

void UiTest::TapText(const std::string& text) {
    Ref<Label> topmost;
    for (const Ref<Label>& label : Ui::VisibleLabels()) {
        // Labels come from the bottom up, so the last match is the topmost. With two that read
        // "OK", the later one is tapped.
        topmost = label->text() == text ? label : topmost;
    }
    // Throwing ends the test here, where a tap at a made-up place could let it go on.
    if (!topmost) {
        throw std::runtime_error("no label reads " + text);
    }
    Tap(topmost->uiRect()->pixelCenter());
}

void UiTest::Key(const std::string& key, bool isDown) {
    Input::PushKey(key, isDown);
    RunFrames();
}

}  // namespace Testing
