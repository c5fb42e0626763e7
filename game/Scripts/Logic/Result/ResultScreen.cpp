/*
 * Holds what the result screens share: the picture of the current skin, and the way home by an
 * interstitial.
 */
#include "game/Scripts/Logic/Result/ResultScreen.h"

#include "game/Scripts/Data/GameConstants.h"
#include "game/Scripts/Factory/FactoryCharacter.h"
#include "game/Scripts/Logic/Ads/AdsHelper.h"
#include "platform/fields/Fields.h"
#include "platform/ui/Image.h"
#include "wendle/Runtime/Scenes/SceneLoaderHelper.h"

namespace Game {

using namespace Platform;

// Derived screens pull this in with `fields.Base`, which gives them `_imgCharacter` too.
void ResultScreen::Describe(Fields<ResultScreen>& fields) {
    fields.Add("_imgCharacter", &ResultScreen::_imgCharacter);
}

void ResultScreen::OnStart() {
    _imgCharacter->SetSprite(FactoryCharacter::GetSkinCurrent()->thumbnail());
}

void ResultScreen::GoHome(AdsPlacement placement) {
    AdsHelper::ShowInterstitial(placement);
    Wendle::SceneLoaderHelper::Load(GameConstants::sceneHome);
}

}  // namespace Game
