#pragma once

#include "game/Scripts/Logic/Ads/AdsPlacement.h"
#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"

namespace Platform {
class Sprite;
}

namespace Game {

class Parrix_Manager;
class UIPointerClick;

/// Marks one of the offer's two swords.
class Parrix_UI_OptionWeapon final : public Platform::Component {};

/// Before a level, offers one of two swords for a rewarded ad. Whichever way it is answered, it starts the game, once.
class Parrix_WeaponSelect final : public Platform::Component {
public:
    static void Describe(Platform::Fields<Parrix_WeaponSelect>& fields);

    /// Two different swords, neither of them the one that the player starts with.
    static void GenerateTwoDistinctNumbers(int& num1, int& num2);

    // The swords on offer.
    int a = 0;
    int b = 0;

private:
    void OnWake() override;
    void OnEnable() override;
    void Init();
    void SelectOption1() { Offer(a); }
    void SelectOption2() { Offer(b); }
    void Offer(int id);
    void NoThankClick();
    void StartGameOnce();
    void PopOut();

    Platform::Ref<UIPointerClick> _btn_nothanks;
    Platform::Ref<UIPointerClick> _btn_option1;  ///< Like the next, it has its picture as its second child.
    Platform::Ref<UIPointerClick> _btn_option2;
    std::vector<Platform::Ref<Platform::Sprite>> sprites;  ///< By sword.
    AdsPlacement _adsPlacement = AdsPlacement::Unset;

    Platform::Ref<Parrix_Manager> _manager;
    std::vector<Platform::Tween> _popIns;
    bool _isAnswered = false;
};

}  // namespace Game
