#pragma once

#include "platform/flow/Flow.h"
#include "platform/tween/Tween.h"
#include "wendle/Runtime/Components/CachedComponent.h"

namespace Platform {
class Image;
class Label;
}  // namespace Platform

namespace Game {

class ColorBlock_ColorConfig;

/// The banner that names the round's colour and counts its time down.
class ColorBlock_ColorNotify : public Wendle::CachedComponent {
public:
    static void Describe(Platform::Fields<ColorBlock_ColorNotify>& fields);

    /// Shows the banner for about `duration` seconds of scaled time, in steps of a tenth.
    Platform::Flow<> Countdown(const ColorBlock_ColorConfig* config, float duration);
    void UpdateCountdown(float timeRemain);

private:
    void OnStart() override;
    void OnDestroy() override { _tween.Kill(); }

    Platform::Ref<Platform::Label> _txtColorName;
    Platform::Ref<Platform::Label> _txtCountdown;
    Platform::Ref<Platform::Image> _imgColor;
    Platform::Ref<Platform::Image> _imgSymbol;
    Platform::Tween _tween;
    bool _hasCounted = false;
};

}  // namespace Game
