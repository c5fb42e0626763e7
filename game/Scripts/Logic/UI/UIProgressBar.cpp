/*
 * Fills an image and writes the same progress as a percentage, rounded first and then printed
 * without trailing zeros.
 */
#include "game/Scripts/Logic/UI/UIProgressBar.h"

#include <fmt/core.h>

#include "platform/fields/Fields.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace Game {

using namespace Platform;

const Registration<UIProgressBar> kRegistration;

void UIProgressBar::Describe(Fields<UIProgressBar>& fields) {
    fields.Add("_image", &UIProgressBar::_image);
    fields.Add("_text", &UIProgressBar::_text);
}

void UIProgressBar::UpdateProgress(float progress, int decimalPlace) {
    _image->SetFill(progress);
    // For 0.4567 with one decimal, 45.67 * 10 rounds to 457, and 457 / 10 prints as 45.7.
    const float steps = std::pow(10.f, static_cast<float>(decimalPlace));
    _text->SetText(fmt::format("Progress: {}%", std::nearbyint(progress * 100.f * steps) / steps));
}

}  // namespace Game
