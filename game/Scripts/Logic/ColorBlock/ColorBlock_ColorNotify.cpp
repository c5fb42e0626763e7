/*
 * Shows a round's colour by name, tint and symbol, and rewrites the remaining time at each tick
 * until the banner hides itself. `Countdown` is a flow that the caller may await or leave running.
 */
#include "game/Scripts/Logic/ColorBlock/ColorBlock_ColorNotify.h"

#include <fmt/core.h>

#include "game/Scripts/Factory/ColorBlock_ColorConfig.h"
#include "platform/fields/Fields.h"
#include "platform/flow/Wait.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace Game {

using namespace Platform;

const Registration<ColorBlock_ColorNotify> kRegistration;

constexpr float kTick = 0.1f;

void ColorBlock_ColorNotify::Describe(Fields<ColorBlock_ColorNotify>& fields) {
    fields.Add("_txtColorName", &ColorBlock_ColorNotify::_txtColorName);
    fields.Add("_txtCountdown", &ColorBlock_ColorNotify::_txtCountdown);
    fields.Add("_imgColor", &ColorBlock_ColorNotify::_imgColor);
    fields.Add("_imgSymbol", &ColorBlock_ColorNotify::_imgSymbol);
}

Flow<> ColorBlock_ColorNotify::Countdown(const ColorBlock_ColorConfig* config, float duration) {
    // Set before the object is activated: a first activation may bring on `OnStart`, which would
    // otherwise hide the banner that has just opened.
    _hasCounted = true;
    sceneObject()->SetActive(true);
    _txtColorName->SetText(config->name());
    _imgColor->SetColor(config->color());
    _imgSymbol->SetSprite(config->symbol());
    // A duration of zero or less skips the loop, so the banner closes again at once.
    for (float left = duration; left > 0.f; left -= kTick) {
        UpdateCountdown(left);
        co_await Seconds(kTick);
    }
    sceneObject()->SetActive(false);
}

void ColorBlock_ColorNotify::UpdateCountdown(float timeRemain) {
    _txtCountdown->SetText(fmt::format("{:.1f}", timeRemain));
}

void ColorBlock_ColorNotify::OnStart() {
    if (!_hasCounted) {
        sceneObject()->SetActive(false);
    }
}

}  // namespace Game
