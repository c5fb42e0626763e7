/*
 * Sends fingers and keys to a stick, a slider and a button on one canvas, and checks who hears
 * them and in what order. The button's events gather as words in a PressRecorder, which Heard
 * hands over and empties, so a check sees what came since the last one. Cover lies over the other
 * controls but lets touches through until it is made a target. A control that heard a finger land
 * is also the one to hear it lift, wherever the finger is by then.
 */
#include <gmock/gmock.h>

#include "platform/fields/Fields.h"
#include "platform/scene/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UiGroup.h"
#include "tests/support/UiTest.h"

namespace Platform {
namespace {

struct PressRecorder : Component, IPressHandler {
    void OnPointerDown(const Pointer&) override { heard += "down "; }
    void OnPointerUp(const Pointer&) override { heard += "up "; }
    void OnPointerClick(const Pointer&) override { heard += "click "; }
    void OnPointerEnter(const Pointer&) override { heard += "enter "; }
    void OnPointerExit(const Pointer&) override { heard += "exit "; }

    std::string heard;
};

// Lets scene text name PressRecorder, so it has to be in place before Spawn reads that text.
const Registration<PressRecorder> kRegistration;

class Pointers : public Testing::UiTest {
protected:
    // Search::All also finds the recorder while root is inactive.
    std::string Heard() { return std::exchange(root->GetComponentInChildren<PressRecorder>(Search::All)->heard, {}); }

    // Declared first because the members below are initialised from it, in the order they are
    // written.
    Ref<SceneObject> root = Spawn(R"(
        UiRect: {_anchors: Fill}
        UiGroup: {}
        children:
          - {name: Stick, use: UI/Joystick, at: [190, 190]}
          - {name: Size, use: UI/Slider, KeyBinding: {_down: [Q], _up: [R]}}
          - name: Jump
            at: [-200, 200]
            UiRect: {_anchors: BottomRight, _size: 100}
            Button: {}
            PressRecorder: {}
            KeyBinding: {_press: [Space]}
            children: [{UiRect: {_anchors: Fill}, Image: {_isTarget: true}}]
          - {name: Cover, UiRect: {_anchors: Fill}, Image: {}})");
    Ref<Joystick> stick = root->GetComponentInChildren<Joystick>();
    Ref<Image> cover = root->FindChild("Cover")->GetComponent<Image>();
    const Vector2 jump = Centre("Jump");
    const Vector2 nowhere{900.f, 650.f};
};

TEST_F(Pointers, TwoFingersWorkTwoControlsInEitherOrder) {
    for (const bool stickFirst : {true, false}) {
        const Vector2 tilted = stick->PixelFor({0.f, 0.5f});
        Down(1, stickFirst ? tilted : jump);
        Down(2, stickFirst ? jump : tilted);
        EXPECT_EQ(Heard(), "enter down ");
        Up(stickFirst ? 2 : 1, jump);
        EXPECT_EQ(Heard(), "up click exit ");
        EXPECT_EQ(stick->deflection(), Vector2(0.f, 0.5f));
        Up(stickFirst ? 1 : 2, tilted);
        EXPECT_EQ(stick->deflection(), Vector2{});
    }
}

TEST_F(Pointers, AStickFollowsItsFirstFingerBeyondItsEdge) {
    Down(1, Centre("Stick"));
    // 300 and 400 make a length of 500, so the stick tilts fully in the direction (0.6, 0.8). The
    // tap on its left edge is ignored while the first finger holds it.
    Move(1, Centre("Stick") + Vector2{300.f, 400.f});
    Tap(stick->PixelFor({-1.f, 0.f}));
    EXPECT_LT(Distance(stick->deflection(), Vector2{0.6f, 0.8f}), 1e-5f);
}

TEST_F(Pointers, AFingerThatSlidesOffDoesNotClick) {
    Down(1, jump);
    Move(1, nowhere);
    Move(1, jump);
    Move(1, nowhere);
    // Lifted outside, the finger still gives an up but no click.
    Up(1, nowhere);
    EXPECT_EQ(Heard(), "enter down exit enter exit up ");
}

TEST_F(Pointers, ACoveredOrSwitchedOffButtonHearsNeitherFingersNorKeys) {
    const std::function<void(bool)> barriers[] = {
        [&](bool isUp) { cover->SetIsTarget(isUp); },
        [&](bool isUp) { root->GetComponent<UiGroup>()->SetInteractable(!isUp); },
        [&](bool isUp) { root->GetComponent<UiGroup>()->SetTakesTouches(!isUp); },
        [&](bool isUp) { root->GetComponentInChildren<Button>()->SetInteractable(!isUp); },
    };
    for (const auto& setBarrier : barriers) {
        // Lowering the barrier again shows that it can be undone and clears the way for the next
        // one. The tap brings enter and exit as well; the key brings just down, up and click.
        for (const bool isUp : {true, false}) {
            setBarrier(isUp);
            Tap(jump);
            Key("Space", true);
            Key("Space", false);
            EXPECT_EQ(Heard(), isUp ? "" : "enter down up click exit down up click ");
        }
    }
}

TEST_F(Pointers, APauseLetsGoOfEverythingAndClicksNothing) {
    Down(1, jump);
    Down(2, stick->PixelFor({1.f, 0.f}));
    // No frame runs between pausing and resuming, yet both controls must let go.
    engine->SetPaused(true);
    engine->SetPaused(false);
    RunFrames();
    EXPECT_EQ(Heard(), "enter down up exit ");
    EXPECT_EQ(stick->deflection(), Vector2{});
}

TEST_F(Pointers, AControlHiddenUnderAFingerStillHearsItLift) {
    Down(1, jump);
    root->SetActive(false);
    Up(1, jump);
    EXPECT_EQ(Heard(), "enter down up exit ");
}

TEST_F(Pointers, TheLiftGoesToWhoeverHeardTheFingerLand) {
    const Ref<PressRecorder> recorder = root->GetComponentInChildren<PressRecorder>();
    // Off when the finger lands, the recorder isn't owed an up even though it is on again by the
    // lift. The stick is the reverse: on at the landing and off at the lift, it must not stay
    // tilted.
    recorder->SetEnabled(false);
    Down(1, jump);
    Down(2, stick->PixelFor({1.f, 0.f}));
    recorder->SetEnabled(true);
    stick->SetEnabled(false);
    Up(1, nowhere);
    Up(2, nowhere);
    stick->SetEnabled(true);
    EXPECT_THAT(Heard(), testing::Not(testing::HasSubstr("up")));
    EXPECT_EQ(stick->deflection(), Vector2{});
}

TEST_F(Pointers, AKeyReachesTheControlsThatWereShowingWhenTheFrameBegan) {
    const auto makeButton = [&](const std::string& keys) {
        return Spawn("{UiRect: {_size: 100}, at: [300, 0], Image: {_isTarget: true}, Button: {}, PressRecorder: {}, " +
                     keys + "}");
    };
    const Ref<SceneObject> open = makeButton("KeyBinding: {_press: [Escape]}");
    const Ref<SceneObject> close = makeButton("KeyBinding: {_press: [Escape]}, active: false");
    open->GetComponent<Button>()->onClick().Add(open.get(), [&] {
        open->SetActive(false);
        close->SetActive(true);
    });
    root->SetActive(false);  // Its keys are now read after those of `open`.
    root->SetActive(true);

    // Escape's click swaps the buttons in the middle of the frame. The button in close has the
    // same key but wasn't showing when the frame began, so it hears nothing; Jump, read after
    // open, still hears Space.
    Input::PushKey("Escape", true);
    Input::PushKey("Escape", false);
    Key("Space", true);
    EXPECT_EQ(Heard(), "down ");
    EXPECT_TRUE(close->activeSelf());
    EXPECT_EQ(close->GetComponent<PressRecorder>()->heard, "");
}

TEST_F(Pointers, KeysSteerTheStickAndShowThemselvesWithoutATouchScreen) {
    Key("W", true);
    Key("Right", true);
    // Up and right add to (1, 1), which is brought back to length 1 so that a diagonal isn't
    // stronger.
    EXPECT_LT(Distance(stick->deflection(), Normalized(Vector2{1.f, 1.f})), 1e-5f);
    // The keys are still held, but a stick that gets covered lets go of them.
    cover->SetIsTarget(true);
    RunFrames();
    EXPECT_EQ(stick->deflection(), Vector2{});

    EXPECT_THAT(Texts(), testing::Contains("W A S D"));
    Input::SetHasTouchScreen(true);
    RunFrames();
    EXPECT_THAT(Texts(), testing::IsEmpty());
}

TEST_F(Pointers, ASliderReportsEachChangeByFingerKeyOrCode) {
    const Ref<Slider> slider = root->GetComponentInChildren<Slider>();
    slider->SetRange(0.f, 4.f);
    std::vector<float> values;
    slider->onValueChanged().Add(slider.get(), [&](float value) { values.push_back(value); });
    Down(1, Centre("Size"));
    Move(1, nowhere);
    Up(1, nowhere);
    slider->SetValue(9.f);
    slider->SetValue(1.f);
    // The middle gives 2 and the far end 4. Setting 9 is limited to 4, which is no change and so
    // isn't reported.
    EXPECT_THAT(values, testing::ElementsAre(2.f, 4.f, 1.f));
    // The value 1 lies a quarter of the range below the middle, which is 75 pixels.
    EXPECT_EQ(Centre("Size") - Vector2(0.f, 75.f), slider->PixelFor(1.f));

    Key("R", true);
    RunFrames(29);
    EXPECT_NEAR(slider->value(), 3.f, 1e-3f);
}

}  // namespace
}  // namespace Platform
