#pragma once

#include "platform/assets/AssetRef.h"
#include "platform/scene/Component.h"

namespace Game {

class ParkourRace_GUI;
class ParkourRace_LevelConstructor;
struct Event_ParkourRace_Checkpoint;

/// Runs one race. It is decided when the player touches the last checkpoint: won unless an opponent did so first.
class ParkourRace_Master : public Platform::Component {
public:
    static void Describe(Platform::Fields<ParkourRace_Master>& fields);

    Platform::Ref<ParkourRace_GUI> gui() const { return _gui; }

private:
    void OnWake() override;
    void OnStart() override;
    void OnDestroy() override;

    Platform::Flow<> Construct();
    Platform::Flow<> Win();
    Platform::Flow<> Lose();
    void Finish();
    void StaticBus_ParkourRace_Checkpoint(const Event_ParkourRace_Checkpoint* message);

    Platform::AssetRef _viewGUI;
    Platform::AssetRef _viewResultWin;
    Platform::AssetRef _viewResultLose;
    Platform::Ref<ParkourRace_GUI> _gui;
    Platform::Ref<ParkourRace_LevelConstructor> _levelConstrcutor;
    int _characterFinishCount = 0;  ///< How often an opponent has touched the finish.
    bool _isFinished = false;
    bool _isInitialized = false;  ///< The racers have been released.
};

}  // namespace Game
