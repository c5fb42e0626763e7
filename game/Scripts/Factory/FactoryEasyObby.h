#pragma once

#include "platform/math/Vector.h"
#include "wendle/Runtime/Components/AssetSingleton.h"

namespace Platform {
template <class T>
class Fields;
}  // namespace Platform

namespace Game {

/// The settings of the course with opponents.
class FactoryEasyObby final : public Wendle::AssetSingleton<FactoryEasyObby> {
public:
    static void Describe(Platform::Fields<FactoryEasyObby>& fields);

    static float reviveDelay() { return instance()->_reviveDelay; }
    static Platform::Vector2Int aiCheckpointRange() { return instance()->_aiCheckpointRange; }
    static Platform::Vector3 checkpointSize() { return instance()->_checkpointSize; }
    static int checkpointCount() { return instance()->_checkpointCount; }

    /// In memory only.
    static void SetCheckpointCount(int value) { instance()->_checkpointCount = value; }

private:
    float _reviveDelay = 2.f;                        ///< Seconds.
    Platform::Vector2Int _aiCheckpointRange{-3, 5};  ///< How far behind and ahead of the player opponents keep.
    Platform::Vector3 _checkpointSize{8.f, 1.f, 8.f};
    int _checkpointCount = 0;  ///< 2 at least.
};

}  // namespace Game
