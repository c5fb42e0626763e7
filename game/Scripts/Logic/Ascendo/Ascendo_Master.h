#pragma once

#include "game/Scripts/Logic/Props/LevelBounds.h"
#include "platform/assets/AssetRef.h"
#include "platform/tween/Tween.h"

namespace Game {

class Ascendo_Character_TransformCheck;
class Ascendo_GUI;

/// The tower's rules. The player resumes where they last stood. Falling never kills; a long fall brings the offer to
/// return to the stored checkpoint, and a death leads back to the foot.
class Ascendo_Master : public Platform::Component {
public:
    static void Describe(Platform::Fields<Ascendo_Master>& fields);

    /// The position zero means the tower's start.
    void RevivePlayer(const Platform::Vector3& position, const Platform::Quaternion& rotation);

    Platform::Flow<> SpawnGUIView();
    Platform::Flow<> SpawnReviveView();

private:
    void OnWake() override;
    void OnDestroy() override;
    void OnStart() override;

    void TransformCheck_EventTransformStable(const Ascendo_Character_TransformCheck& tracker);
    void StaticBus_Player_Die();
    void GUI_EventSkip();
    void Revive_EventRevive(bool isSuccess);
    void DropOntoCheckpoint(int index);

    Platform::Ref<Platform::Transform> _playerStartPoint;
    float _dropThreshold = 10.f;           ///< A longer fall brings the offer.
    float _reviveAfterKillDuration = 2.f;  ///< Seconds.
    Platform::AssetRef _reviveView;
    Platform::AssetRef _guiView;
    LevelBounds _bounds;  ///< Holds every place to stand. A saved position outside it means the start.
    bool _isReviveShowing = false;
    Platform::Ref<Ascendo_GUI> _gui;
    Platform::Tween _tween;  ///< The return after a death.
};

}  // namespace Game
