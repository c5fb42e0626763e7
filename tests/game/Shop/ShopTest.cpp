/*
 * Checks the skin shop with its rewarded ads, and the stand whose pad fills under a character. The
 * shop tests tap a cell, press the button and compare the saved file's contents before and after,
 * which shows whether a step wrote to storage. The stand is tested by itself in a plain engine, by
 * moving a character on and off the pad.
 */
#include "game/Scripts/Data/DataCharacterSkin.h"
#include "game/Scripts/Factory/FactoryCharacter.h"
#include "game/Scripts/Logic/Character/Character.h"
#include "game/Scripts/Logic/Shop/ShopSkin.h"
#include "game/Scripts/Logic/Shop/ShopStandPurchase.h"
#include "nollex/Analytic/RemoteConfig.h"
#include "nollex/NollexSDK.h"
#include "platform/motor/Motor.h"
#include "platform/scene/World.h"
#include "platform/storage/Files.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiRect.h"
#include "tests/support/ServicesTest.h"
#include "wendle/Runtime/Views/View.h"
#include "wendle/Runtime/Views/ViewHelper.h"

namespace Game {
namespace {

using namespace Platform;

struct SkinShop : Testing::ServicesTest {
    void Open(const std::string& ads = "fill") {
        BeRegularPlayer(ads);
        Nollex::NollexSDK::Init();
        Wendle::ViewHelper::PushAsync(AssetRef("Screens/SkinShop")).Forget();
        RunSeconds(1);
    }

    // Looks among the cells now in the scene for the one with this index. When none is found the
    // failure ends this helper but not the test that called it.
    void TapCell(int index) {
        for (const Ref<ShopSkinCell>& cell : World::FindAll<ShopSkinCell>()) {
            if (cell->index() == index) {
                Tap(cell->GetComponent<UiRect>()->pixelCenter());
                return RunSeconds(0.5);
            }
        }
        FAIL() << "cell " << index << " is not in view";
    }

    void WatchAd() {
        RunSeconds(3.1);
        TapText("Close");
        RunSeconds(0.5);
    }

    std::optional<std::string> SaveFile() const { return Files::Read(dataFolder + "/Wendle/Game.DataCharacterSkin"); }

    // A copy taken before the test begins, so an index keeps meaning the same skin even when the
    // configuration changes the list later.
    const std::vector<Ref<CharacterSkinConfig>> skins = FactoryCharacter::skins();
};

TEST_F(SkinShop, UnlockingEquipsAndSavesAtOnceAndEquippingDoesNotSave) {
    Open();
    EXPECT_TRUE(ShowsText("Equipped"));
    TapCell(1);
    TapText("Unlock");
    WatchAd();
    EXPECT_TRUE(skins[1]->IsCurrent());
    EXPECT_TRUE(ShowsText("Equipped"));
    const auto saved = SaveFile();
    EXPECT_TRUE(saved);

    TapCell(0);
    TapText("Equip");
    EXPECT_TRUE(skins[0]->IsCurrent());
    // Skin 0 is now in use, but the file is still the one written by the unlock.
    EXPECT_EQ(SaveFile(), saved);
}

TEST_F(SkinShop, FailedAdUnlocksNothing) {
    Open("show-fails");
    TapCell(1);
    TapText("Unlock");
    RunSeconds(1);
    EXPECT_FALSE(skins[1]->data().isUnlocked());
    EXPECT_TRUE(ShowsText("Unlock"));
}

TEST_F(SkinShop, RewardGoesToTheSkinAskedForWhateverHappenedMeanwhile) {
    Open();
    TapCell(1);
    TapText("Unlock");
    // The shop moves on to skin 2 while the ad for skin 1 is up; the reward must follow the
    // request, not the selection.
    World::Find<ShopSkin>()->JumpTo(2);
    WatchAd();
    EXPECT_TRUE(skins[1]->data().isUnlocked());
    EXPECT_FALSE(skins[2]->data().isUnlocked());

    const auto saved = SaveFile();
    TapText("Unlock");
    // The shop now stands at skin 2, so that is the skin asked for. Closing the view before the ad
    // ends must lose neither the unlock nor its save.
    World::Find<Wendle::View>()->Close();
    WatchAd();
    EXPECT_TRUE(skins[2]->IsCurrent());
    EXPECT_NE(SaveFile(), saved);
}

TEST_F(SkinShop, CellSelectsItsOwnSkinAfterTheListInForceHasChanged) {
    Open();
    // The flag changes after the cells were made. Cell 4 must still lead to the skin that it
    // showed, not to whatever a newly built list holds there.
    Nollex::RemoteConfig::CONFIG().characterStickEnable = true;
    TapCell(4);
    EXPECT_TRUE(ShowsText(skins[4]->name()));
}

// Also an Object, so that the fixture can own its subscription to the confirm event.
struct Stand : Testing::EngineTest, Object {};

TEST_F(Stand, PadFillsUnderACharacterDrainsAsFastAndConfirmsOnce) {
    Spawn("{use: Kit/Block, size: [30, 1, 30]}");
    const Ref<SceneObject> stand = Spawn("use: Shop/Stand");
    const Ref<Character> visitor =
        Spawn("{use: Characters/Player, at: [5, 0, 0]}")->GetComponentInChildren<Character>();
    int confirmations = 0;
    stand->GetComponentInChildren<ShopStandPurchase>()->eventConfirm.Add(this, [&] { ++confirmations; });
    // Moves the visitor to x, lets the time pass and returns how full the pad is. The fill carries
    // over from one call to the next.
    const auto standAt = [&](float x, double seconds) {
        visitor->motor()->Place({x, 0, 0}, {});
        RunSeconds(seconds);
        return stand->GetComponentInChildren<Image>()->fill();
    };
    EXPECT_EQ(standAt(5, 0.2), 0.f);
    // The pad gains two thirds a second: 0.9 seconds give 0.6, and 0.6 seconds away take back 0.4,
    // leaving 0.2.
    EXPECT_NEAR(standAt(0, 0.9), 0.6f, 0.03f);
    EXPECT_NEAR(standAt(5, 0.6), 0.2f, 0.03f);
    EXPECT_EQ(confirmations, 0);
    // From 0.2, 1.3 seconds would reach about 1.07; the fill stops at exactly 1.
    EXPECT_EQ(standAt(0, 1.3), 1.f);
    // Staying for twice the time of a whole fill must not confirm again.
    standAt(0, 3);
    EXPECT_EQ(confirmations, 1);
}

}  // namespace
}  // namespace Game
