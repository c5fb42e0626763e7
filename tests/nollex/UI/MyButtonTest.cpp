/*
 * Presses a button with a simulated finger and runs a countdown on the same object. Both write to
 * the one label, the button to its opacity and the countdown to its text. Each Finger call runs
 * frames, so the polled key states are up to date when read.
 */
#include "nollex/UI/MyButton.h"

#include "nollex/UI/TextCountDown.h"
#include "platform/device/Input.h"
#include "platform/ui/Label.h"
#include "tests/support/EngineTest.h"

namespace Nollex {
namespace {

using namespace Platform;

struct SdkWidgets : Testing::EngineTest, Object {
    void Finger(Touch::Phase phase) {
        Input::PushTouch(0, phase, {640, 360});
        RunFrames();
    }

    // The scale of 2 and the opacity of 0.5 differ from the usual 1, so a release that restored
    // fixed values would show. The two members below search this object and must stay declared
    // after it.
    Ref<SceneObject> object = Spawn(R"(
scale: 2
UiRect: {_size: 100}
Image: {_isTarget: true}
Button: {}
MyButton: {useFade: true}
TextCountDown: {textTarget: Text}
children: [{name: Text, UiRect: {}, Label: {_color: [1, 1, 1, 0.5]}}])");
    Ref<MyButton> button = object->GetComponent<MyButton>();
    Ref<Label> label = object->GetComponentInChildren<Label>();
};

TEST_F(SdkWidgets, PressCountsOnceIfPolledInTime) {
    // A press not yet polled is still reported after 0.15 seconds but has lapsed after 0.25.
    for (const auto& [wait, counts] : {std::pair{0.15, true}, std::pair{0.25, false}}) {
        Finger(Touch::Phase::Down);
        RunSeconds(wait);
        EXPECT_EQ(button->GetKeyDown(), counts);
        EXPECT_FALSE(button->GetKeyDown());
        EXPECT_TRUE(button->GetKeyPress());
        // 2.4 is 1.2 times the button's own scale of 2.
        EXPECT_FLOAT_EQ(button->transform()->localScale().x, 2.4f);
        EXPECT_FLOAT_EQ(label->alpha(), 0.3f);

        Finger(Touch::Phase::Up);
        EXPECT_TRUE(button->GetKeyUp());
        EXPECT_FALSE(button->GetKeyUp());
        EXPECT_EQ(button->transform()->localScale().x, 2.f);
        EXPECT_EQ(label->alpha(), 0.5f);
    }
}

TEST_F(SdkWidgets, DisabledButtonIsDimAndDeaf) {
    button->SetEnable(false);
    Finger(Touch::Phase::Down);
    EXPECT_FALSE(button->GetKeyPress());
    Finger(Touch::Phase::Up);
    // The dimming stays after the finger lifts, unlike that of a press.
    EXPECT_FLOAT_EQ(label->alpha(), 0.3f);
}

TEST_F(SdkWidgets, CountdownShowsWholeSecondsAndFinishesOnce) {
    int finishes = 0;
    object->GetComponent<TextCountDown>()->StartCountDown(3, 0, {this, [&] { ++finishes; }});
    RunFrames();
    // After the first frame slightly less than 3 seconds remain, and the fraction is dropped.
    EXPECT_EQ(label->text(), "2");
    RunSeconds(2.9);
    EXPECT_EQ(finishes, 0);
    RunSeconds(2);
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(label->text(), "0");
}

}  // namespace
}  // namespace Nollex
