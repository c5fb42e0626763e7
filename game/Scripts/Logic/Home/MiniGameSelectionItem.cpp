/*
 * Shows one mode as a tile and starts it on a press. Construct fills in the texts, the picture and
 * the badges from the config, then works out the progress by the mode's type. A press either says
 * that the mode is still to come, or makes it the current one and loads its scene.
 */
#include "game/Scripts/Logic/Home/MiniGameSelectionItem.h"

#include "game/Scripts/Data/Ascendo_Helper.h"
#include "game/Scripts/Data/DataEasyObby.h"
#include "game/Scripts/Data/DataGrowObby.h"
#include "game/Scripts/Data/DataParkourRace.h"
#include "game/Scripts/Data/DataParrix.h"
#include "game/Scripts/Data/MiniGameStatic.h"
#include "game/Scripts/Data/TheFloorIsLava_Helper.h"
#include "game/Scripts/Factory/FactoryEasyObby.h"
#include "game/Scripts/Factory/FactoryGrowObby.h"
#include "game/Scripts/Factory/FactoryParkourRace.h"
#include "game/Scripts/Factory/FactoryParrix.h"
#include "game/Scripts/Logic/Ads/AdsHelper.h"
#include "game/Scripts/Logic/Home/MiniGameSelectionItemProgress.h"
#include "game/Scripts/Logic/UI/UINotificationText.h"
#include "game/Scripts/Logic/UI/UtilsNumber.h"
#include "platform/core/Random.h"
#include "platform/fields/Fields.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "wendle/Runtime/Scenes/SceneLoaderHelper.h"

namespace Game {

using namespace Platform;
using namespace Wendle;

const Registration<MiniGameSelectionItem> kRegistration;

void MiniGameSelectionItem::Describe(Fields<MiniGameSelectionItem>& fields) {
    fields.Add("_txtTitle", &MiniGameSelectionItem::_txtTitle);
    fields.Add("_imgThumbnail", &MiniGameSelectionItem::_imgThumbnail);
    fields.Add("_txtOnline", &MiniGameSelectionItem::_txtOnline);
    fields.Add("_objMostPlayed", &MiniGameSelectionItem::_objMostPlayed);
    fields.Add("_objComingSoon", &MiniGameSelectionItem::_objComingSoon);
    fields.Add("_objStatus", &MiniGameSelectionItem::_objStatus);
    fields.Add("_config", &MiniGameSelectionItem::_config);
}

void MiniGameSelectionItem::Construct(Ref<MiniGameConfig> config) {
    // Kept first, because ConstructProgress and the button handler read it.
    _config = config;
    _txtTitle->SetText(config->title());
    _imgThumbnail->SetSprite(config->thumbnail());
    _objMostPlayed->SetActive(config->isMostPlayed());

    // Invented: the game is not online.
    const int online = config->isMostPlayed() ? Random::Range(1000, 5000) : Random::Range(100, 900);
    // Drawn again whenever a tile is constructed, so the figure can change from one visit to the
    // next.
    _txtOnline->SetText(UtilsNumber::Format(static_cast<float>(online)) + " Online");
    _objComingSoon->SetActive(config->isComingSoon());
    ConstructProgress();
}

void MiniGameSelectionItem::ConstructProgress() {
    MiniGameSelectionItemProgress& progress = *GetComponent<MiniGameSelectionItemProgress>();
    // Divides as floats, since whole numbers would give 0 for 3 of 12 instead of 0.25. The total
    // is auto because it is a checkpoint count in some cases and a container's size in others.
    const auto share = [](int done, auto all) { return static_cast<float>(done) / static_cast<float>(all); };
    switch (_config->type()) {
        case MiniGameType::EasyObby:
            // The last index is one less than the count, so with 11 checkpoints index 10 gives a
            // full 1.
            return progress.Construct(
                share(DataEasyObby::checkpointIndex().value(), FactoryEasyObby::checkpointCount() - 1), 2);
        case MiniGameType::GrowObby:
            return progress.Construct(
                share(DataGrowObby::checkpointIndex().value(), FactoryGrowObby::checkpointCount() - 1), 2);
        case MiniGameType::TheFloorIsLava:
            return progress.Construct(TheFloorIsLava_Helper::GetProgress(), 0);
        case MiniGameType::Ascendo:
            return progress.Construct(Ascendo_Helper::GetProgress(), 0);
        case MiniGameType::Parrix:
            // Divides by the whole count, unlike the checkpoints: index 5 of 20 levels gives 0.25,
            // and it takes an index of 20 to give 1.
            return progress.Construct(share(DataParrix::levelIndex(), FactoryParrix::levelConfigs().size()), 0);
        case MiniGameType::ParkourRace:
            return progress.Construct(share(DataParkourRace::levelIndex(), FactoryParkourRace::levels().size()), 0);
        // The switch has no default, so a new type needs a case of its own, or its tile's progress
        // is left untouched.
        case MiniGameType::ColorBlock:
        case MiniGameType::MonsterCollection:
            return progress.Hide();
    }
}

void MiniGameSelectionItem::Button_OnClick() {
    UIButtonBase::Button_OnClick();
    // Checked before anything is changed, so a press on such a tile leaves the current mode alone
    // and asks for no ad.
    if (_objComingSoon->activeInHierarchy()) {
        UINotificationText::Push("This game is coming soon!");
        return;
    }
    // Set before the load, so that the choice is in place when the new scene starts.
    MiniGameStatic::SetCurrent(_config);
    AdsHelper::ShowBanner();
    // The placement is named after the scene: one called Maze gives Home_Maze.
    AdsHelper::ShowInterstitial("Home_" + _config->sceneName());
    SceneLoaderHelper::Load(_config->sceneName());
}

}  // namespace Game
