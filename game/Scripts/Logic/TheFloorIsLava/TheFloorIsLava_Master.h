#pragma once

#include <array>

#include "platform/assets/AssetRef.h"
#include "platform/scene/Component.h"

namespace Game {

class TheFloorIsLava_GUI;
class TheFloorIsLava_LevelConfig;
class TheFloorIsLava_LevelConstructor;

/// Opens the mode: its screen, and then the remembered level or the selector.
class TheFloorIsLava_Master : public Platform::Component {
public:
    static void Describe(Platform::Fields<TheFloorIsLava_Master>& fields);

    Platform::Ref<TheFloorIsLava_GUI> gui() const { return _gui; }

    Platform::Flow<> StartGame();
    Platform::Flow<> StartLevelSelection();
    void StartLevel(Platform::Ref<TheFloorIsLava_LevelConfig> levelConfig);

    /// Left, middle and right: any level, the next in the list, and a reward level where one is left.
    static std::array<Platform::Ref<TheFloorIsLava_LevelConfig>, 3> GetThreeConfigs();

private:
    void OnWake() override;
    void OnStart() override;

    Platform::Ref<TheFloorIsLava_LevelConfig> _levelConfigTest;
    Platform::AssetRef _viewLevelSelection;
    Platform::AssetRef _viewGUI;
    Platform::Ref<TheFloorIsLava_LevelConstructor> _levelConstructor;
    Platform::Ref<TheFloorIsLava_GUI> _gui;
};

}  // namespace Game
