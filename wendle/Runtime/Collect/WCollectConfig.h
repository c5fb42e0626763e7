#pragma once

#include <memory>
#include <vector>

#include "platform/assets/Template.h"
#include "platform/math/Color.h"
#include "wendle/Runtime/Collect/WCollectStep.h"

namespace Wendle {

/// One kind of fly-to-counter effect.
class WCollectConfig : public Platform::Asset {
public:
    static void Describe(Platform::Fields<WCollectConfig>& fields);

    /// How many items stand for that many values.
    int GetSpawnCount(int inputCount) const;

    Platform::Ref<Platform::Template> spawnTemplate() const { return _spawnTemplate; }
    float spawnDuration() const { return _spawnDuration; }
    const std::vector<Platform::Vector3>& spawnSamplePositions() const { return _spawnSamplePositions; }
    float spawnSampleRadius() const { return _spawnSampleRadius; }
    const std::vector<std::unique_ptr<WCollectStep>>& steps() const { return _steps; }

private:
    Platform::Ref<Platform::Template> _spawnTemplate;      ///< One item, with a `WCollectItem` on its root.
    float _spawnDuration = 0.5f;                           ///< Seconds from the first item to the last.
    std::vector<Platform::Vector3> _spawnSamplePositions;  ///< Around the spawn point; used in turn.

    // For authoring the positions.
    int _spawnSampleCount = 10;
    float _spawnSampleRadius = 100.f;

    // Numbers of values, ascending, and the number of items for each; those between are interpolated.
    std::vector<int> _spawnCountInput;
    std::vector<int> _spawnCountOutput;

    std::vector<std::unique_ptr<WCollectStep>> _steps;
};

/// Settings for previewing an effect's positions while authoring. It does nothing in the game.
class WCollectPreview : public Platform::Component {
public:
    static void Describe(Platform::Fields<WCollectPreview>& fields);

private:
    Platform::Ref<WCollectConfig> _config;
    Platform::Color _colorStart{0.f, 1.f, 0.f};
    Platform::Color _colorEnd{1.f, 0.f, 0.f};
};

}  // namespace Wendle
