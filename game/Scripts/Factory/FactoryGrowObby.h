/*
 * Keeps the growing course's settings in one shared asset, read through static getters; the
 * checkpoint count can also be replaced at run time.
 */
#pragma once

#include "platform/math/Vector.h"
#include "wendle/Runtime/Components/AssetSingleton.h"

namespace Platform {
template <class T>
class Fields;
}  // namespace Platform

namespace Game {

/// The settings of the growing course.
class FactoryGrowObby final : public Wendle::AssetSingleton<FactoryGrowObby> {
public:
    static void Describe(Platform::Fields<FactoryGrowObby>& fields);

    static Platform::Vector3 checkpointSize() { return instance()->_checkpointSize; }
    // Starts at 0, below the least count of 2, so the asset or SetCheckpointCount has to supply a
    // value first.
    static int checkpointCount() { return instance()->_checkpointCount; }
    static float reviveDelay() { return instance()->_reviveDelay; }

    /// In memory only.
    static void SetCheckpointCount(int value) { instance()->_checkpointCount = value; }

private:
    Platform::Vector3 _checkpointSize{8.f, 1.f, 8.f};
    int _checkpointCount = 0;  ///< 2 at least.
    float _reviveDelay = 2.f;  ///< Seconds.
};

}  // namespace Game
