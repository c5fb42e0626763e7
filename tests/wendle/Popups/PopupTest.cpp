/*
 * Opens popups on a canvas and closes them by Escape, by a tap on the background and by force. The
 * fixture adds the template texts, collects the name of each popup whose closing is announced, and
 * lets a quarter of a second pass after each Escape, long enough for a Card to finish opening or
 * closing.
 */
#include "wendle/Runtime/Popups/Popup.h"

#include <gmock/gmock.h>

#include "platform/assets/Assets.h"
#include "tests/support/UiTest.h"
#include "wendle/Runtime/Popups/PopupManager.h"

namespace Wendle {
namespace {

using namespace Platform;

class Popups : public Testing::UiTest {
protected:
    Popups() {
        Assets::AddText("Card", R"(
            UiRect: {_size: 200}
            UiGroup: {}
            Popup:
              _animations: [{type: PopupAnimationBackground}, {type: PopupAnimationFade},
                            {type: PopupAnimationScale, _durationRange: [0.5, 1]}])");
        Assets::AddText("KeptCard", "{use: Card, Popup: {_deactiveOnClosed: true, _closeDuration: 0.4}}");
        PopupManager::eventPopupClosed().Add(canvas.get(),
                                             [this](Ref<Popup> popup) { closed.push_back(popup->name()); });
    }

    Ref<Popup> Open(const std::string& path, const std::string& name) {
        const Ref<Popup> popup = PopupManager::Create(Assets::Load<Template>(path));
        popup->sceneObject()->SetName(name);
        return popup;
    }

    void Escape() {
        Key("Escape", true);
        Key("Escape", false);
        RunSeconds(0.25);
    }

    Ref<SceneObject> canvas = Spawn("use: UI/Canvas");
    std::vector<std::string> closed;
};

TEST_F(Popups, EscapeClosesOnlyTheTopOneAndOnlyOnceItIsOpen) {
    Open("Card", "Bottom");
    const Ref<Popup> middle = Open("Card", "Middle");
    Open("Card", "Top");
    // Comes while Top is still opening, so it closes nothing; the 0.25 s that Escape then runs let
    // the opening finish.
    Escape();
    EXPECT_THAT(closed, testing::IsEmpty());
    // A popup destroyed without being closed drops out of the order and announces nothing, so
    // Bottom is next after Top.
    Destroy(middle->sceneObject());
    Escape();
    EXPECT_THAT(closed, testing::ElementsAre("Top"));
    Escape();
    EXPECT_THAT(closed, testing::ElementsAre("Top", "Bottom"));
    EXPECT_EQ(canvas->transform()->childCount(), 0);
}

TEST_F(Popups, ALockedOneClosesOnlyByForce) {
    const Ref<Popup> popup = Open("Card", "Locked");
    popup->SetIsLocked(true);
    RunSeconds(0.25);
    Tap({5.f, 5.f});
    Escape();
    ASSERT_TRUE(popup);
    popup->CloseForced();
    RunSeconds(0.25);
    EXPECT_FALSE(popup);
}

TEST_F(Popups, AKeptOneOpensAgainAtFullSpeedWithItsBackground) {
    const Ref<SceneObject> popup = Open("KeptCard", "Kept")->sceneObject();
    for (int round = 0; round < 2; ++round) {
        popup->SetActive(true);
        EXPECT_FLOAT_EQ(popup->transform()->localScale().x, 0.3f);
        RunSeconds(0.22);
        // The corner lies outside the 200-unit card, so the tap lands on the background. The close
        // takes 0.4 s: still active after 0.35 s, inactive after 0.41 s. The second round checks
        // the same times again.
        Tap({5.f, 5.f});
        RunSeconds(0.35);
        EXPECT_TRUE(popup->activeSelf());
        RunSeconds(0.06);
        EXPECT_FALSE(popup->activeSelf());
        EXPECT_FALSE(canvas->FindChild("KeptCard Background")->activeSelf());
    }
}

}  // namespace
}  // namespace Wendle
