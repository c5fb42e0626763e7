#pragma once

#include "platform/core/Ref.h"

namespace Game {

class MiniGameConfig;
class TheFloorIsLava_LevelConfig;

/// The moments that analytics could be told of. None is sent.
class LogHelper {
public:
    static void EnterMiniGame(Platform::Ref<MiniGameConfig>) {}
    static void ExitMiniGame(Platform::Ref<MiniGameConfig>) {}
    static void EasyObby_Checkpoint(int /*index*/) {}
    static void GrowObby_Checkpoint(int /*index*/) {}
    static void Ascendo_Checkpoint(int /*index*/) {}
    static void TheFloorIsLava_Start(Platform::Ref<TheFloorIsLava_LevelConfig>) {}
    static void TheFloorIsLava_Win(Platform::Ref<TheFloorIsLava_LevelConfig>) {}
    static void Parrix_Start(int /*index*/) {}
    static void Parrix_Win(int /*index*/) {}
    static void ParkourRace_Start(int /*index*/) {}
    static void ParkourRace_Win(int /*index*/) {}
};

}  // namespace Game
