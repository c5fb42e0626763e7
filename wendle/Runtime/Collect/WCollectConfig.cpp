/*
 * Exposes the settings of a collect effect and its authoring preview, and converts a number of
 * collected values into a number of items to show. The conversion reads two parallel lists as
 * points on a curve and interpolates between neighbors.
 */
#include "wendle/Runtime/Collect/WCollectConfig.h"

#include <algorithm>

#include "platform/fields/Fields.h"
#include "wendle/Runtime/Extensions/ExtensionsList.h"

namespace Wendle {

using namespace Platform;

const Registration<WCollectConfig, WCollectPreview> kRegistration;

void WCollectConfig::Describe(Fields<WCollectConfig>& fields) {
    fields.Add("_spawnTemplate", &WCollectConfig::_spawnTemplate);
    fields.Add("_spawnDuration", &WCollectConfig::_spawnDuration);
    fields.Add("_spawnSamplePositions", &WCollectConfig::_spawnSamplePositions);
    fields.Add("_spawnSampleCount", &WCollectConfig::_spawnSampleCount);
    fields.Add("_spawnSampleRadius", &WCollectConfig::_spawnSampleRadius);
    fields.Add("_spawnCountInput", &WCollectConfig::_spawnCountInput);
    fields.Add("_spawnCountOutput", &WCollectConfig::_spawnCountOutput);
    fields.Add("_steps", &WCollectConfig::_steps);
}

// With inputs 1, 10, 100 and outputs 1, 5, 10, a count of 28 lies between the points (10, 5) and
// (100, 10). It is 18/90 = 0.2 of the way along, which gives 6 items. A count below 1 or an empty
// list gives none.
int WCollectConfig::GetSpawnCount(int inputCount) const {
    if (inputCount < 1 || _spawnCountInput.empty() || _spawnCountOutput.empty()) {
        return 0;
    }
    // The binary search relies on ascending inputs, and finds the first one not below the count.
    const auto reached = std::ranges::lower_bound(_spawnCountInput, inputCount);
    const auto index = static_cast<int>(reached == _spawnCountInput.end() ? std::ssize(_spawnCountOutput) - 1
                                                                          : reached - _spawnCountInput.begin());
    // Clamping lets index -1 stand for the first point, and repeats the last entry of a list
    // shorter than the other.
    const auto point = [this](int at) {
        return Vector2{ExtensionsList::GetClamp(_spawnCountInput, at), ExtensionsList::GetClamp(_spawnCountOutput, at)};
    };
    const Vector2 low = point(index - 1);
    const Vector2 high = point(index);
    // At or below the first input both points are the same, so the first output is taken and no
    // division by a zero width occurs.
    const float along = low.x >= high.x ? 1.f : InverseLerp(low.x, high.x, static_cast<float>(inputCount));
    return static_cast<int>(std::lrint(Lerp(low.y, high.y, along)));
}

void WCollectPreview::Describe(Fields<WCollectPreview>& fields) {
    fields.Add("_config", &WCollectPreview::_config);
    fields.Add("_colorStart", &WCollectPreview::_colorStart);
    fields.Add("_colorEnd", &WCollectPreview::_colorEnd);
}

}  // namespace Wendle
