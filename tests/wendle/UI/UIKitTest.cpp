/*
 * Checks press feedback, safe areas and rectangle helpers by laying out small pieces of UI and
 * reading their scale, anchors and size. Fingers, screen size and safe area are set by hand, and
 * frames are run where a component needs time to react.
 */
#include "platform/device/Screen.h"
#include "platform/ui/UiRect.h"
#include "tests/support/UiTest.h"
#include "wendle/Runtime/Extensions/ExtensionsUiRect.h"

namespace Wendle {
namespace {

using namespace Platform;
using UIKit = Testing::UiTest;

TEST_F(UIKit, APressedGraphicShrinksWhileTheFingerIsOnIt) {
    const Ref<SceneObject> button =
        Spawn("{name: B, UiRect: {_size: 100}, Image: {_isTarget: true}, UIGraphicScale: {}}");
    const auto settledScale = [&] {
        RunSeconds(0.1);
        return button->transform()->localScale().x;
    };
    Down(1, Centre("B"));
    EXPECT_FLOAT_EQ(settledScale(), 0.9f);
    // The origin is off the button, yet the finger is still down, so coming back shrinks it again.
    Move(1, {});
    EXPECT_FLOAT_EQ(settledScale(), 1.f);
    Move(1, Centre("B"));
    EXPECT_FLOAT_EQ(settledScale(), 0.9f);
    // Disabled while pressed, it is back at full size without another frame.
    button->SetActive(false);
    EXPECT_FLOAT_EQ(button->transform()->localScale().x, 1.f);
}

TEST_F(UIKit, TheSafeAreaIsFollowedOnTheAxesAndAtTheTimesAskedFor) {
    Screen::SetSafeArea({128.f, 0.f, 1152.f, 540.f});
    const Ref<UiRect> once = Spawn("{UiRect: {}, UISafeArea: {_conformX: false}}")->GetComponent<UiRect>();
    const Ref<UiRect> always = Spawn("use: UI/SafeArea")->GetComponent<UiRect>();
    // 128 of the 1280 pixels across are cut off, a tenth.
    EXPECT_FLOAT_EQ(always->anchors().min.x, 0.1f);
    Screen::SetSize({1280, 720});
    RunFrames();
    // The first keeps the 540 read at its start; the second follows the new screen.
    EXPECT_EQ(once->size(), Vector2(1280.f, 540.f));
    EXPECT_EQ(always->size(), Vector2(1280.f, 720.f));
}

// In a window narrower than the screen, a notch in the bar above takes nothing; one at the side takes its share.
TEST_F(UIKit, TheSafeAreaOfANarrowWindowIsTakenInTheScreensUnits) {
    Screen::SetSize({720, 1280});
    Screen::SetSafeArea({48.f, 0.f, 624.f, 1180.f});
    const Ref<UiRect> safe = Spawn("use: UI/SafeArea")->GetComponent<UiRect>();
    RunFrames();
    EXPECT_FLOAT_EQ(safe->anchors().min.x, 48.f / 720.f);
    EXPECT_FLOAT_EQ(safe->anchors().max.x, 1.f - 48.f / 720.f);
    EXPECT_FLOAT_EQ(safe->anchors().min.y, 0.f);
    EXPECT_FLOAT_EQ(safe->anchors().max.y, 1.f);
    // 720 units of height make the 4:3 band 960 wide, and 624 / 720 of that is 832.
    EXPECT_EQ(safe->size(), Vector2(832.f, 720.f));
}

TEST_F(UIKit, ARectangleIsSizedAndMeasuredWhateverItsAnchorsAndScale) {
    UiRect& rect = *Spawn("{at: [5, 5], scale: 2, UiRect: {_size: 10}}")->GetComponent<UiRect>();
    ExtensionsUiRect::StretchByParent(rect);
    ExtensionsUiRect::SetWidth(rect, 300.f);
    EXPECT_EQ(rect.size(), Vector2(300.f, 720.f));
    EXPECT_EQ(rect.anchoredPosition(), Vector2{});
    EXPECT_FLOAT_EQ(ExtensionsUiRect::GetPixelPerUnit(rect), 0.5f);
}

}  // namespace
}  // namespace Wendle
