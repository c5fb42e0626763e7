/*
 * Base for tests that play the lava mode in its own scene. Enter picks a level, starts the scene
 * and waits for the countdown; only after that can the accessors count on a level and a player
 * being there, as they follow their pointers unchecked.
 */
#pragma once

#include "game/Scripts/Factory/FactoryTheFloorIsLava.h"
#include "game/Scripts/Logic/Character/Character.h"
#include "game/Scripts/Logic/Player/Player.h"
#include "game/Scripts/Logic/TheFloorIsLava/TheFloorIsLava_Level.h"
#include "game/Scripts/Logic/TheFloorIsLava/TheFloorIsLava_Static.h"
#include "tests/game/Ads/FreeAdsTest.h"

namespace Game {

/// The mode's real scene, where rewarded ads cost nothing.
class LavaRoundTest : public FreeAdsTest {
protected:
    /// Starts afresh in that level, and runs until the countdown begins.
    void Enter(Platform::Ref<TheFloorIsLava_LevelConfig> config) {
        MakeAdsFree();
        // Chosen before the scene starts, so that the round opens in this level.
        TheFloorIsLava_Static::levelConfig() = config;
        engine->Start("MiniGame_TheFloorIsLava");
        ASSERT_TRUE(RunUntil([] { return !banner().empty(); }));
    }

    // Finds the countdown and the lava text alike, as both begin with "The floor"; empty while
    // neither is shown.
    static std::string banner() {
        for (const std::string& text : Texts()) {
            if (text.starts_with("The floor")) {
                return text;
            }
        }
        return "";
    }

    static const TheFloorIsLava_Level& level() { return *TheFloorIsLava_Static::level(); }
    static Character& character() { return *Player::instance()->character(); }
    static bool isDead() { return character().state() == Character::State::Die; }

    // Revive also serves to move a living character, here to the highest waypoint, out of the
    // lava's reach in these levels.
    static void StandOnTop() { character().Revive(level().points()->highestPoint()->position(), {}); }
};

}  // namespace Game
