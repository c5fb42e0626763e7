#pragma once

#include "game/Scripts/Logic/Character/Character.h"
#include "game/Scripts/Logic/Character/CharacterKC.h"
#include "game/Scripts/Logic/Player/Player.h"
#include "game/Scripts/Logic/Player/PlayerGUI.h"
#include "platform/motor/Motor.h"
#include "platform/ui/Joystick.h"
#include "tests/support/UiTest.h"

namespace Game {

/// The real player rig at the origin of a small level, worked with fingers.
class RigTest : public Testing::UiTest {
protected:
    static constexpr int kStickFinger = 1;
    static constexpr int kActionFinger = 2;
    static inline const std::string kFloor = "{use: Kit/Block, size: [200, 1, 200]},";

    /// Starts afresh in a level of these pieces, and runs until the skin is there and the character has settled.
    void Enter(const std::string& pieces) {
        SpawnLevel(pieces);
        RunSeconds(0.2);
    }

    /// The level and the player, before their first frame.
    void SpawnLevel(const std::string& pieces) {
        Relaunch();
        level = Spawn("children: [" + pieces + "]");
        player = Spawn("use: Characters/Player")->GetComponent<Player>();
        character = player->character();
    }

    void Stick(const Platform::Vector2& deflection) {
        const Platform::Vector2 pixel = player->gui()->joystickMove()->PixelFor(deflection);
        Up(kStickFinger, pixel);
        if (deflection != Platform::Vector2{}) {
            Down(kStickFinger, pixel);
        }
    }

    void PressAction() { Down(kActionFinger, Centre("Action")); }
    void ReleaseAction() { Up(kActionFinger, Centre("Action")); }

    void Jump() {
        PressAction();
        ReleaseAction();
    }

    /// How high the character gets in that time.
    float PeakOver(double seconds) {
        float peak = position().y;
        RunUntil([&] { return (peak = std::max(peak, position().y), false); }, seconds);
        return peak;
    }

    Platform::Vector3 position() const { return character->transform()->position(); }
    bool isGrounded() const { return character->motor()->grounding().isStable; }
    bool isDead() const { return character->state() == Character::State::Die; }
    bool isClimbing() const { return character->controller()->stateCurrent() == CharacterKC::State::Climbing; }

    Platform::Ref<Platform::SceneObject> level;
    Platform::Ref<Player> player;
    Platform::Ref<Character> character;
};

}  // namespace Game
