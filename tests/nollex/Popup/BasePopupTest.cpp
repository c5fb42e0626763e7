/*
 * Opens, closes and reopens a popup made on first use of INSTANCE(), with and without a template.
 * Data passed to Show is read back by the popup's own hooks, which record when a showing completes
 * and can call it off. Time is stepped between calls because opening and closing both take a
 * while.
 */
#include "nollex/Popup/BasePopup.h"

#include "platform/assets/Assets.h"
#include "tests/support/EngineTest.h"

namespace Nollex {

struct Offer : BasePopup<Offer> {
    static constexpr TemplateAttribute kAttribute{.siblingIndex = 0};

    void PopupShowBegin() override {
        if (GetData("isSoldOut", false)) {
            // Closing from within the start of a showing must work too.
            Close();
        }
    }

    // A recorded -1 means that the showing carried no price.
    void PopupShowComplete() override { shownPrices.push_back(GetData("price", -1)); }

    std::vector<int> shownPrices;
};

namespace {

using namespace Platform;

const Registration<Offer> kRegistration;

struct SdkPopup : Testing::EngineTest {
    static void AddTemplate() {
        Assets::AddText("Offer",
                        "{name: Draft, UiRect: {_anchors: Fill, _size: -100}, Offer: {body: Body}, "
                        "children: [{name: Body, UiRect: {}}]}");
    }
};

TEST_F(SdkPopup, IsMadeFromItsTemplateUnderThePopupCanvas) {
    AddTemplate();
    Spawn("name: Canvas");
    const Ref<SceneObject> canvas = Spawn("{name: PopupCanvas, scale: 2, children: [{name: Other}]}");
    EXPECT_FALSE(Offer::IsAwake());
    const Ref<Offer> offer = Offer::INSTANCE();
    // The siblingIndex of 0 puts the popup before Other, which was there first.
    EXPECT_EQ(canvas->transform()->child(0), offer->transform());
    EXPECT_EQ(offer->name(), "Offer");
    // The canvas is scaled by 2, yet the popup's own scale stays 1.
    EXPECT_EQ(offer->transform()->localScale(), Vector3{1.f});
}

TEST_F(SdkPopup, MissingTemplateIsAnErrorButStillGivesAnInstance) {
    EXPECT_TRUE(Offer::INSTANCE()->sceneObject()->isKeptAcrossScenes());
    EXPECT_EQ(TakeErrors().size(), 1);
    Offer::INSTANCE()->Show({{"price", 3}});
    EXPECT_EQ(Offer::INSTANCE()->shownPrices, std::vector{3});
}

TEST_F(SdkPopup, ShowingAgainCallsTheCloseOff) {
    AddTemplate();
    const Ref<Offer> offer = Offer::INSTANCE();
    offer->Show({{"price", 3}});
    EXPECT_EQ(offer->GetComponent<UiRect>()->size(), Vector2(1280, 720));
    EXPECT_TRUE(offer->shownPrices.empty());
    RunSeconds(0.4);
    offer->Close();
    offer->Close();
    RunSeconds(0.1);
    // This comes 0.1 seconds into the close and must keep the popup alive. It passes no data, so
    // the price of 3 must not linger.
    offer->Show();
    RunSeconds(0.4);
    EXPECT_EQ(offer->shownPrices, (std::vector{3, -1}));
    EXPECT_EQ(offer->body->transform()->localScale(), Vector3{1.f});

    offer->Show({{"isSoldOut", true}});
    RunSeconds(0.25);
    EXPECT_FALSE(Offer::IsAwake());
}

}  // namespace
}  // namespace Nollex
