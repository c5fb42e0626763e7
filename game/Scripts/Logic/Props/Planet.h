#pragma once

#include <vector>

#include "platform/motor/Mover.h"

namespace Platform {
class SphereCollider;
}

namespace Game {

class CharacterKC;
class Teleporter;

/// A turning ball that pulls towards its centre whoever came through its teleporter, until they are put anywhere else.
class Planet : public Platform::Component, public Platform::IMoverController {
public:
    static void Describe(Platform::Fields<Planet>& fields);

    void ControlGravity(CharacterKC& controller);
    void UnControlGravity(CharacterKC& controller);

    void StepMover(Platform::Vector3& goalPosition, Platform::Quaternion& goalRotation, float deltaTime) override;

private:
    /// A character on the planet. Its subscriptions end with it.
    struct Visitor : Platform::Object {
        Platform::Ref<CharacterKC> controller;
        Platform::Vector3 _savedGravity;
    };

    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

    Platform::Ref<Platform::Mover> _mover;
    Platform::Ref<Platform::SphereCollider> _gravityField;
    Platform::Ref<Teleporter> _teleporterIn;   ///< The one elsewhere that leads here.
    Platform::Ref<Teleporter> _teleporterOut;  ///< The one here that leads away.
    float _gravityStrength = 10.f;
    Platform::Vector3 _orbitAxis{0.f, 0.f, 1.f};
    float _orbitSpeed = 10.f;  ///< Degrees a second.
    std::vector<std::unique_ptr<Visitor>> _charactersOnPlanet;
    Platform::Quaternion _lastRotation;
};

}  // namespace Game
