/*
 * Pushes views onto the shared container and follows them through opening, hiding, showing and
 * closing. Templates are text assets, and a push is an asynchronous flow whose result is stored
 * when it completes, so a case starts it, runs frames and then reads the reference. The events a
 * view raises are collected by name, which lets one comparison check both their order and that
 * none came twice. Game time is stopped by the fixture, so the transitions have to run without it.
 */
#include <gmock/gmock.h>

#include "platform/assets/Assets.h"
#include "platform/assets/SceneLoad.h"
#include "platform/core/Clock.h"
#include "platform/device/Screen.h"
#include "platform/scene/World.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Ui.h"
#include "platform/ui/UiGroup.h"
#include "platform/ui/UiRect.h"
#include "tests/support/UiTest.h"
#include "wendle/Runtime/Views/UIButtonOpenView.h"
#include "wendle/Runtime/Views/ViewContainer.h"
#include "wendle/Runtime/Views/ViewHelper.h"

namespace Wendle {
namespace {

using namespace Platform;
using testing::ElementsAre;

class Views : public Testing::UiTest {
protected:
    Views() {
        Assets::AddText("Plain", "{UiRect: {_anchors: Fill}, UiGroup: {}, View: {}}");
        Assets::AddText("Shy", "{use: Plain, View: {_hideOnBlock: true}}");
        Clock::SetTimeScale(0.f);
    }

    // The flow writes through the result pointer, whose target therefore has to outlive the push.
    static Flow<> Keep(Flow<Ref<View>> push, Ref<View>* result) { *result = co_await push; }

    Ref<View> Push(const std::string& path) {
        Ref<View> view;
        Keep(ViewHelper::PushAsync(AssetRef(path)), &view).Forget();
        RunFrames();
        return view;
    }

    void Listen(View& view) {
        const std::pair<WiredEvent<>*, const char*> named[] = {
            {&view.onOpenEnd(), "opened"}, {&view.onCloseStart(), "close"}, {&view.onCloseEnd(), "closed"},
            {&view.onHideStart(), "hide"}, {&view.onHideEnd(), "hidden"},   {&view.onShowStart(), "show"},
            {&view.onShowEnd(), "shown"}};
        for (const auto& [event, name] : named) {
            event->Add(&view, [this, text = name] { events.push_back(text); });
        }
    }

    static Ref<View> Top() { return ViewContainer::instance()->GetTopView(); }

    std::vector<std::string> events;
};

TEST_F(Views, PlaysItsTransitionForwardsToOpenAndBackwardsToClose) {
    Assets::AddText("Sliding", R"(
        use: Plain
        at: [0, 100]
        View: {_openDuration: 0.5, _closeDuration: 1, _transitionEntities: [.], _extras: [{type: ViewExtraBackground}]}
        ViewTransitionEntity: {_transitions: [{type: ViewTransitionUiGroup}, {type: ViewTransitionTransformMove}]})");
    const Ref<View> view = Push("Sliding");
    Listen(*view);
    // About halfway through the 0.5 s opening, where input is still refused.
    RunFrames(14);
    EXPECT_NEAR(view->GetComponent<UiGroup>()->alpha(), 0.5f, 0.04f);
    EXPECT_FALSE(view->interactable());
    RunSeconds(0.3);
    EXPECT_TRUE(view->interactable());

    Tap({10.f, 10.f});
    RunFrames(14);
    // A quarter of the 1 s close has moved it from 100 to about 75.
    EXPECT_NEAR(view->GetComponent<UiRect>()->anchoredPosition().y, 75.f, 2.f);
    // Neither a second tap nor a direct call restarts a close under way: the list below has one
    // close.
    Tap({10.f, 10.f});
    view->Close();
    RunSeconds(0.8);
    EXPECT_THAT(events, ElementsAre("opened", "close", "closed"));
    EXPECT_EQ(ViewContainer::instance()->transform()->childCount(), 0);
}

// The screen keeps to a 4:3 band of a portrait window, but the veil behind a view dims the bars too and takes the
// fingers that land on them.
TEST_F(Views, TheVeilBehindOneCoversAllOfANarrowWindow) {
    Screen::SetSize({720, 1280});
    Assets::AddText("Veiled", "{use: Plain, View: {_extras: [{type: ViewExtraBackground}]}}");
    const Ref<View> view = Push("Veiled");
    RunSeconds(0.5);
    // The veil is a sibling of the view. The view gets the 4:3 band, 540 high and starting at
    // (1280 - 540) / 2 = 370, while the veil spans all 1280.
    const Ref<SceneObject> veil = view->transform()->parent()->sceneObject()->FindChild("Veiled Background");
    ASSERT_TRUE(veil);
    EXPECT_EQ(veil->GetComponent<UiRect>()->pixelBounds(), (Rect{0.f, 0.f, 720.f, 1280.f}));
    EXPECT_EQ(view->GetComponent<UiRect>()->pixelBounds(), (Rect{0.f, 370.f, 720.f, 540.f}));
    EXPECT_EQ(Ui::HitTest({10.f, 10.f}).target->sceneObject(), veil);
}

TEST_F(Views, WithoutDurationsItOpensAndClosesInOneStep) {
    Assets::AddText("Instant", "{use: Plain, View: {_openDuration: 0, _closeDuration: 0}}");
    const Ref<View> view = Push("Instant");
    EXPECT_TRUE(view->interactable());
    view->Close();
    RunFrames();
    EXPECT_FALSE(view);
}

TEST_F(Views, ACoveredViewHidesAndComesBack) {
    const Ref<View> below = Push("Shy");
    Listen(*below);
    const Ref<View> above = Push("Plain");
    RunSeconds(0.5);
    EXPECT_FALSE(below->sceneObject()->activeSelf());
    above->Close();
    // The view below is on top again as soon as the close begins, before it has come back into
    // sight.
    EXPECT_EQ(Top(), below);
    RunSeconds(0.7);
    // No "opened" here: the second push covers the view while it is still opening.
    EXPECT_THAT(events, ElementsAre("hide", "hidden", "show", "shown"));
    EXPECT_TRUE(below->interactable());
}

TEST_F(Views, ClosingACoveredViewLeavesTheTopOneAlone) {
    const Ref<View> below = Push("Plain");
    const Ref<View> above = Push("Shy");
    Listen(*above);
    below->Close();
    RunSeconds(1.);
    EXPECT_FALSE(below);
    EXPECT_EQ(Top(), above);
    // The top view reports its own opening and nothing else; it was not hidden or shown again.
    EXPECT_THAT(events, ElementsAre("opened"));
}

TEST_F(Views, ASecondPushIsRefusedUnlessItWaitsAndItsOwnerLasts) {
    Ref<View> first, refused, waiting, orphaned;
    const Ref<SceneObject> lasting = Spawn("name: Lasting");
    const Ref<SceneObject> doomed = Spawn("name: Doomed");
    // All four are asked for before a frame runs. The second is refused because the first is still
    // under way; the other two wait, and the one whose owner is destroyed in the meantime gives no
    // view. That leaves two children in the container.
    Keep(ViewHelper::PushAsync(AssetRef("Plain")), &first).Forget();
    Keep(ViewHelper::PushAsync(AssetRef("Plain")), &refused).Forget();
    Keep(ViewHelper::PushWhenFreeAsync(doomed, AssetRef("Plain")), &orphaned).Forget();
    Keep(ViewHelper::PushWhenFreeAsync(lasting, AssetRef("Shy")), &waiting).Forget();
    Destroy(doomed);
    RunFrames(6);
    EXPECT_TRUE(first);
    EXPECT_FALSE(refused);
    EXPECT_FALSE(orphaned);
    ASSERT_TRUE(waiting);
    EXPECT_EQ(Top(), waiting);
    EXPECT_EQ(ViewContainer::instance()->transform()->childCount(), 2);
}

TEST_F(Views, AFailedPushLeavesTheStackWorking) {
    Assets::AddText("NotAView", "name: NotAView");
    EXPECT_FALSE(Push("NotAView"));
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("NotAView")));

    const Ref<SceneObject> button = Spawn(R"(
        UIButtonOpenView: {_view: Plain}
        children: [{name: Open, UiRect: {_size: 100}, Image: {_isTarget: true}, Button: {}}])");
    Ref<View> opened;
    button->GetComponent<UIButtonOpenView>()->eventViewOpened.Add(button.get(), [&](Ref<View> view) { opened = view; });
    // The failed push has not left the container busy: a tap on the child Button opens the next
    // view and reports it.
    Tap(Centre("Open"));
    RunFrames();
    ASSERT_TRUE(opened);
    EXPECT_EQ(Top(), opened);
}

/// While its scene starts behind the loading screen, rather than when the player taps and finds no way out.
TEST_F(Views, AButtonSaysAsItStartsThatItsViewsFileIsWrong) {
    // The outer brace is never closed, so parsing fails in the first line, and no tap is needed to
    // find out.
    Assets::AddText("Broken", "{View: {_hideOnBlock: true}");
    Spawn(R"(
        UIButtonOpenView: {_view: Broken}
        children: [{name: Open, UiRect: {_size: 100}, Image: {_isTarget: true}, Button: {}}])");
    RunFrames(3);
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("Broken.yaml:1")));
    EXPECT_FALSE(Top());
}

TEST_F(Views, ASceneChangeClosesThemAll) {
    Assets::AddText("Scenes/Next", "children: []");
    Push("Shy");
    Push("Plain");
    Push("Plain");
    SceneLoad::LoadNow("Next");
    EXPECT_FALSE(Top());
    // The stack is empty at once, but the three objects remain until their closing has played.
    EXPECT_EQ(ViewContainer::instance()->transform()->childCount(), 3);
    RunSeconds(0.4);
    EXPECT_EQ(ViewContainer::instance()->transform()->childCount(), 0);
}

}  // namespace
}  // namespace Wendle
