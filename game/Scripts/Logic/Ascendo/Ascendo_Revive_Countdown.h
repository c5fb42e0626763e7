#pragma once

#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"

namespace Platform {
class Image;
class Label;
}  // namespace Platform

namespace Wendle {
class View;
}  // namespace Wendle

namespace Game {

/// Counts down inside a ring that empties, and then closes its view. It runs on unscaled time.
class Ascendo_Revive_Countdown : public Platform::Component {
public:
    static void Describe(Platform::Fields<Ascendo_Revive_Countdown>& fields);

    void Stop() { _tween.Kill(); }

private:
    void OnStart() override;
    void ShowCount(float seconds);

    Platform::Ref<Platform::Label> _txtCountdown;
    Platform::Ref<Platform::Image> _imgCountdown;
    float _delay = 0.f;  ///< Seconds before the count begins.
    int _duration = 0;   ///< Seconds.
    Platform::Tween _tween;
    Platform::Ref<Wendle::View> _view;
};

}  // namespace Game
