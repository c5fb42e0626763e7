/*
 * Declares the saved state of a climb, reached through static accessors on one shared instance.
 * The position, rotation and penalty flag are copied out and replaced by setters, while the
 * checkpoint index is handed out as a reference to its value object.
 */
#pragma once

#include "platform/math/Rotation.h"
#include "wendle/Runtime/Core/WValue.h"
#include "wendle/Runtime/Data/WDataBlock.h"

namespace Game {

/// Progress up the tower.
class DataAscendo final : public Wendle::WDataBlock<DataAscendo> {
public:
    static void Describe(Platform::Fields<DataAscendo>& fields);

    static Platform::Vector3 playerPosition() { return instance()->_playerPosition; }
    static void SetPlayerPosition(const Platform::Vector3& value) { instance()->_playerPosition = value; }
    static Platform::Quaternion playerRotation() { return instance()->_playerRotation; }
    static void SetPlayerRotation(const Platform::Quaternion& value) { instance()->_playerRotation = value; }
    // Dereferenced without a check, so Init has to have created the object first.
    static Wendle::WValue<int>& checkpointIndex() { return *instance()->_checkpointIndex; }
    static bool checkpointPenalty() { return instance()->_checkpointPenalty; }
    static void SetCheckpointPenalty(bool value) { instance()->_checkpointPenalty = value; }

    void Init() override;

private:
    Platform::Vector3 _playerPosition;                         ///< Where the player last stood.
    // A true rotation has length 1, so all zero cannot be mistaken for one that was stored.
    Platform::Quaternion _playerRotation{0.f, 0.f, 0.f, 0.f};  ///< All zero until one is stored.
    std::unique_ptr<Wendle::WValue<int>> _checkpointIndex;     ///< -1 for none.
    bool _checkpointPenalty = false;
};

}  // namespace Game
