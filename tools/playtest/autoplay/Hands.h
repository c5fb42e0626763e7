#pragma once

#include <string>

#include "platform/scene/SceneObject.h"
#include "tools/playtest/Playthrough.h"

namespace Game {
class Character;
}

namespace Playtest {

/// Throws when the scene has no player.
Game::Character& PlayerCharacter();

/// Whether there is a player whose character can be moved now.
bool IsPlayerInControl();

/// All that the autoplayer can do to the game: touch the screen. Nothing here runs a frame.
class Hands {
public:
    explicit Hands(Playthrough& game) : _game(game) {}
    ~Hands() { LetGo(); }

    /// Seconds from touching a control until the character answers.
    float latency() const { return 2.f * static_cast<float>(_game.frameSeconds()); }
    Platform::RandomGenerator& random() { return _game.random(); }

    /// Holds the stick so that the character heads that way in the world; length 1 is full speed.
    void Steer(const Platform::Vector3& direction);
    const Platform::Vector3& steering() const { return _steering; }

    void Jump();

    /// Drags across the look area by that many pixels.
    void Look(const Platform::Vector2& pixels);

    /// Puts a finger on the size slider at that size.
    void ChooseSize(float scale);

    void Tap(const Platform::Vector2& pixel);

    /// On the middle of a UI object.
    void Tap(Platform::Ref<Platform::SceneObject> control);

    /// On a visible label, or a UI object by name. False when there is none.
    bool TapLabel(const std::string& label);

    void LetGo();

    /// After each frame: lifts the fingers that were tapping.
    void EndFrame();

private:
    Playthrough& _game;
    Platform::Vector3 _steering;
    std::vector<Platform::Vector2> _taps;
};

}  // namespace Playtest
