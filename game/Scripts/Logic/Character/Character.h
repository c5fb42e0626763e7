#pragma once

#include "platform/core/Event.h"
#include "wendle/Runtime/Components/CachedComponent.h"

namespace Platform {
class Motor;
}

namespace Game {

class CharacterAnimator;
class CharacterFallDetector;
class CharacterKC;
class CharacterRenderer;
class CharacterScale;
enum class BoosterType;

/// The root of every character, the player's and each opponent's: its life, its boosters and what it touches.
class Character : public Wendle::CachedComponent {
public:
    enum class State { Normal, Die };

    static void Describe(Platform::Fields<Character>& fields);

    bool isPlayer() const { return _isPlayer; }
    State state() const { return _state; }
    bool boosterJetpackEnabled() const { return _boosterJetpackEnabled; }
    bool boosterShoesEnabled() const { return _boosterShoesEnabled; }

    Platform::Ref<Platform::Motor> motor() const { return _motor; }
    Platform::Ref<CharacterKC> controller() const { return _controller; }
    Platform::Ref<CharacterRenderer> rendererComp() const { return _renderer; }
    Platform::Ref<CharacterAnimator> animator() const { return _animator; }
    Platform::Ref<CharacterScale> scale() const { return _scale; }
    Platform::Ref<CharacterFallDetector> fallDetector() const { return _fallDetector; }

    /// Does nothing to a dead character.
    void Die();
    void Kill() { Die(); }

    /// Also for a living character, which is only moved.
    void Revive(const Platform::Vector3& position, const Platform::Quaternion& rotation);

    /// Stops where it is, and dances.
    void Win();

    /// Switches the motor, not this component. A character that is switched off neither moves nor touches anything.
    void SetEnabled(bool isEnabled);

    void ActiveBooster(BoosterType type);
    void DeactiveBooster();
    void DisableDieByFalling();

    Platform::Event<> eventDie;
    Platform::Event<> eventRevive;
    Platform::Event<> eventBoosterUpdate;

private:
    void OnContact(const Platform::Contact& contact) override;
    void OnTriggerBegin(Platform::Collider& other) override;
    void OnTriggerEnd(Platform::Collider& other) override;

    Platform::Ref<Platform::Motor> _motor;
    Platform::Ref<CharacterKC> _controller;
    Platform::Ref<CharacterRenderer> _renderer;
    Platform::Ref<CharacterAnimator> _animator;
    Platform::Ref<CharacterScale> _scale;
    Platform::Ref<CharacterFallDetector> _fallDetector;
    bool _isPlayer = false;
    State _state = State::Normal;
    bool _boosterJetpackEnabled = false;
    bool _boosterShoesEnabled = false;
};

}  // namespace Game
