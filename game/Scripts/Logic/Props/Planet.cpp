/*
 * Turns the planet and steers the gravity of the characters on it. The teleporter in makes a
 * character a visitor and saves its gravity; the teleporter out, or any later placing of the
 * character, gives that gravity back. In between, each step of the mover points the visitors'
 * gravity at the centre afresh.
 */
#include "game/Scripts/Logic/Props/Planet.h"

#include <algorithm>

#include "game/Scripts/Logic/Character/CharacterKC.h"
#include "game/Scripts/Logic/Props/Teleporter.h"
#include "platform/fields/Fields.h"
#include "platform/motor/Motor.h"
#include "platform/physics/Collider.h"

namespace Game {

using namespace Platform;

const Registration<Planet> kRegistration;

void Planet::Describe(Fields<Planet>& fields) {
    fields.Add("_mover", &Planet::_mover);
    fields.Add("_gravityField", &Planet::_gravityField);
    fields.Add("_teleporterIn", &Planet::_teleporterIn);
    fields.Add("_teleporterOut", &Planet::_teleporterOut);
    fields.Add("_gravityStrength", &Planet::_gravityStrength);
    fields.Add("_orbitAxis", &Planet::_orbitAxis);
    fields.Add("_orbitSpeed", &Planet::_orbitSpeed);
}

void Planet::ControlGravity(CharacterKC& controller) {
    // A character that is a visitor already is let go first. Otherwise the planet's own pull would
    // be saved as its gravity, and it would be listed twice.
    UnControlGravity(controller);
    // Held by pointer, so that its address, which the subscription below uses, stays the same as
    // the list grows.
    Visitor& visitor = *_charactersOnPlanet.emplace_back(std::make_unique<Visitor>());
    visitor.controller = &controller;
    visitor._savedGravity = controller.gravity();
    controller.motor()->eventPlaced.Add(&visitor, [this, &controller] { UnControlGravity(controller); });
}

void Planet::UnControlGravity(CharacterKC& controller) {
    const auto found = std::ranges::find_if(_charactersOnPlanet,
                                            [&](const auto& visitor) { return visitor->controller == &controller; });
    // One departure may get here more than once; only the first call finds the visitor, and the
    // rest do nothing.
    if (found != _charactersOnPlanet.end()) {
        controller.SetGravity((*found)->_savedGravity);
        _charactersOnPlanet.erase(found);
    }
}

void Planet::StepMover(Vector3& goalPosition, Quaternion& goalRotation, float deltaTime) {
    goalPosition = _mover->position();
    // The planet turns on the spot. With the default axis and speed, a step of 0.02 seconds adds
    // 0.2 degrees about z. Normalizing keeps rounding errors from building up.
    goalRotation = _lastRotation = Normalized(FromEuler(_orbitAxis * _orbitSpeed * deltaTime) * _lastRotation);

    // Drops visitors whose character is gone, before the loop dereferences them.
    std::erase_if(_charactersOnPlanet, [](const auto& visitor) { return !visitor->controller; });
    for (const auto& visitor : _charactersOnPlanet) {
        CharacterKC& controller = *visitor->controller;
        // The pull is equally strong at any distance: from 5 units straight above the centre, at
        // strength 10, it is (0, -10, 0).
        controller.SetGravity(Normalized(goalPosition - controller.transform()->position()) * _gravityStrength);
    }
}

void Planet::OnStart() {
    // Read before the mover gets its controller, as StepMover turns on from this rotation.
    _lastRotation = _mover->transform()->rotation();
    _mover->SetController(this);
}

void Planet::OnEnable() {
    _teleporterIn->eventCharacterTeleport.Add(this, &Planet::ControlGravity);
    _teleporterOut->eventCharacterTeleport.Add(this, &Planet::UnControlGravity);
}

void Planet::OnDisable() {
    // The teleporters are objects of their own and may be destroyed before the planet.
    if (_teleporterIn && _teleporterOut) {
        _teleporterIn->eventCharacterTeleport.Remove(this, &Planet::ControlGravity);
        _teleporterOut->eventCharacterTeleport.Remove(this, &Planet::UnControlGravity);
    }
}

}  // namespace Game
