/*
 * Offers two different swords for watching an ad, or none, and then starts the game. Init draws
 * the swords, and OnEnable brings the buttons in. An earned reward and a refusal both end in
 * StartGameOnce, where _isAnswered makes sure that the manager's StartGame is called from here
 * once at most.
 */
#include "game/Scripts/Logic/Parrix/Parrix_WeaponSelect.h"

#include "game/Scripts/Logic/Ads/AdsHelper.h"
#include "game/Scripts/Logic/Parrix/Parrix_Manager.h"
#include "game/Scripts/Logic/Player/UIPointerClick.h"
#include "platform/core/Random.h"
#include "platform/fields/Fields.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Transform.h"
#include "platform/scene/World.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "wendle/Runtime/Patterns/EventBus/StaticBus.h"

namespace Game {

using namespace Platform;

namespace {

const Registration<Parrix_WeaponSelect, Parrix_UI_OptionWeapon> kRegistration;

constexpr int kSwordCount = 8;

// Seconds.
constexpr float kPop = 0.5f;
constexpr float kOptionDelay = 1.f;
constexpr float kNoThanksDelay = 3.f;

Tween PopIn(const Component& button, float delay) {
    return Tweens::Scale(button.transform(), Vector3{1.f}, kPop).From({}).Eased(Ease::OutBack).Delayed(delay);
}

Tween Shrink(const Component& button) {
    return Tweens::Scale(button.transform(), {}, kPop).Eased(Ease::InBack);
}

}  // namespace

void Parrix_WeaponSelect::Describe(Fields<Parrix_WeaponSelect>& fields) {
    fields.Add("_btn_nothanks", &Parrix_WeaponSelect::_btn_nothanks);
    fields.Add("_btn_option1", &Parrix_WeaponSelect::_btn_option1);
    fields.Add("_btn_option2", &Parrix_WeaponSelect::_btn_option2);
    fields.Add("sprites", &Parrix_WeaponSelect::sprites);
    fields.Show("a", &Parrix_WeaponSelect::a);
    fields.Show("b", &Parrix_WeaponSelect::b);
    fields.Add("_adsPlacement", &Parrix_WeaponSelect::_adsPlacement);
}

void Parrix_WeaponSelect::GenerateTwoDistinctNumbers(int& num1, int& num2) {
    // Drawing from 1 up means that sword 0, the default of currentSwordId, is never offered.
    num1 = Random::Range(1, kSwordCount);
    do {
        num2 = Random::Range(1, kSwordCount);
    } while (num2 == num1);
}

void Parrix_WeaponSelect::OnWake() {
    _manager = World::Find<Parrix_Manager>();
    Init();
    _btn_nothanks->eventDown.Add(this, &Parrix_WeaponSelect::NoThankClick);
    _btn_option1->eventDown.Add(this, &Parrix_WeaponSelect::SelectOption1);
    _btn_option2->eventDown.Add(this, &Parrix_WeaponSelect::SelectOption2);
}

void Parrix_WeaponSelect::OnEnable() {
    // The options are at full size after 1.5 seconds, the refusal only after 3.5. The tweens are
    // kept so that PopOut can stop them.
    _popIns = {PopIn(*_btn_option1, kOptionDelay), PopIn(*_btn_option2, kOptionDelay),
               PopIn(*_btn_nothanks, kNoThanksDelay)};
}

void Parrix_WeaponSelect::Init() {
    GenerateTwoDistinctNumbers(a, b);
    // Sprites are looked up by sword number, so their order must match the sword models. The
    // picture must be the button's second child.
    _btn_option1->transform()->child(1)->GetComponent<Image>()->SetSprite(sprites.at(a));
    _btn_option2->transform()->child(1)->GetComponent<Image>()->SetSprite(sprites.at(b));
}

void Parrix_WeaponSelect::Offer(int id) {
    if (_isAnswered) {
        return;
    }
    // The reward comes a moment after the ad has gone. A sword that was earned is given even if the offer has been
    // declined in between.
    const auto onReward = [this, id](bool isEarned) {
        // An ad that earns nothing changes nothing here, so the offer stays open for another try.
        if (isEarned) {
            Wendle::StaticBus<Event_Parrix_SelectWeapon>::Post(Event_Parrix_SelectWeapon{id});
            StartGameOnce();
        }
    };
    AdsHelper::ShowRewarded({this, onReward}, _adsPlacement);
}

void Parrix_WeaponSelect::NoThankClick() {
    // Tested before StartGameOnce, which sets the flag; a late tap therefore brings no further ad.
    if (!_isAnswered) {
        StartGameOnce();
        AdsHelper::ShowInterstitial(AdsPlacement::Parrix_Select_Weapon_Cancel);
    }
}

void Parrix_WeaponSelect::StartGameOnce() {
    // The exchange hands back the old value: false on the first call, which goes on, and true on
    // later ones, which do nothing.
    if (!std::exchange(_isAnswered, true)) {
        PopOut();
        _manager->StartGame();
    }
}

void Parrix_WeaponSelect::PopOut() {
    // An answer after 2 seconds comes while the refusal button still waits for its pop-in, which
    // would otherwise grow it again after it had shrunk.
    for (const Tween& popIn : _popIns) {
        popIn.Kill();
    }
    Shrink(*_btn_nothanks);
    Shrink(*_btn_option1);
    // The three shrink together for the same half second, so the end of one is enough to switch
    // the whole offer off.
    Shrink(*_btn_option2).OnComplete({this, [this] { sceneObject()->SetActive(false); }});
}

}  // namespace Game
