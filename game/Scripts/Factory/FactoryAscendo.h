#pragma once

#include "wendle/Runtime/Components/AssetSingleton.h"

namespace Platform {
template <class T>
class Fields;
}  // namespace Platform

namespace Game {

/// The tower's settings.
class FactoryAscendo final : public Wendle::AssetSingleton<FactoryAscendo> {
public:
    static void Describe(Platform::Fields<FactoryAscendo>& fields);

    static int checkpointCount() { return instance()->_checkpointCount; }

    /// In memory only.
    static void SetCheckpointCount(int value) { instance()->_checkpointCount = value; }

private:
    int _checkpointCount = 0;  ///< The index of the top checkpoint.
};

}  // namespace Game
