#pragma once

#include "wendle/Runtime/Views/View.h"

namespace Platform {
class Button;
}  // namespace Platform

namespace Game {

/// The prompt that asks whether the player likes the game, and sends those who do to the store.
class Rating final : public Platform::Component {
public:
    static void Describe(Platform::Fields<Rating>& fields);

private:
    void OnStart() override;
    void OnFocus(bool hasFocus) override;
    void BtnRateGood_OnClick();
    void BtnRateBad_OnClick();

    Platform::Ref<Platform::Button> _btnRateGood;
    Platform::Ref<Platform::Button> _btnRateBad;
    Platform::Ref<Wendle::View> _view;
    bool _isRated = false;
};

}  // namespace Game
