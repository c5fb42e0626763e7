/*
 * Measures how long at a stretch the camera loses sight of the player or sits inside a wall. Each
 * look gathers the drawn solids around the eye and the character, tests a few points against them,
 * and feeds the two answers into running spells. A change of the active scene clears both spells.
 */
#include "tools/playtest/SightWatch.h"

#include <algorithm>
#include <array>

#include "game/Scripts/Logic/Character/Character.h"
#include "game/Scripts/Logic/Player/Player.h"
#include "platform/device/Screen.h"
#include "platform/motor/Motor.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/scene/World.h"

namespace Playtest {
namespace {

using namespace Platform;

/// Shares of the character's height: its feet, its middle and its head, each a little inside its outline.
constexpr std::array<float, 3> kLookedAt{0.1f, 0.5f, 0.9f};

// Null when there is no player, or when its character is missing, not in the normal state or
// inactive, so a dead player never counts as hidden.
const Game::Character* LivingPlayer() {
    if (!Game::Player::hasInstance()) {
        return nullptr;
    }
    const Game::Character* character = Game::Player::instance()->character().get();
    const bool isLiving = character && character->state() == Game::Character::State::Normal &&
                          character->sceneObject()->activeInHierarchy();
    return isLiving ? character : nullptr;
}

/// The eye, and the corners of the near plane, where the picture begins.
std::array<Vector3, 5> Eye(const Camera& camera) {
    const Transform& transform = *camera.transform();
    const Lens& lens = camera.lens();
    const float halfHeight = lens.HalfHeightAt(lens.nearClip, camera.aspect());
    const Vector3 up = transform.up() * halfHeight;
    const Vector3 right = transform.right() * halfHeight * camera.aspect();
    const Vector3 middle = transform.position() + transform.forward() * lens.nearClip;
    return {transform.position(), middle - right - up, middle + right - up, middle + right + up, middle - right + up};
}

}  // namespace

SightWatch::SightWatch() {
    World::eventActiveSceneChanged().Add(this, &SightWatch::OnSceneChanged);
}

// A frame that fails the test ends the current spell but keeps the record: frames of 0.5 seconds
// that hold, hold, fail and hold leave a current of 0.5 and a longest of 1.
void SightWatch::Spell::Continue(bool holds, double seconds) {
    current = holds ? current + seconds : 0.;
    longest = std::max(longest, current);
}

void SightWatch::OnSceneChanged(const Scene&, const Scene&) {
    _blocked = _inside = {};
}

void SightWatch::Look(double seconds) {
    const Ref<Camera> camera = Camera::main();
    // Without a camera nothing can be blocked, so both spells end here, while their longest values
    // stay.
    if (!camera) {
        _blocked.Continue(false, seconds);
        _inside.Continue(false, seconds);
        return;
    }
    const std::array<Vector3, 5> eye = Eye(*camera);
    // Starts as a single point at the eye and grows over every point tested below, so that the
    // solids gathered cover them all.
    Bounds region = Bounds::Around(eye[0], {});
    for (const Vector3& point : eye) {
        region.Enclose({point, point});
    }

    const Game::Character* character = LivingPlayer();
    std::array<Vector3, kLookedAt.size()> looked;
    if (character) {
        const Transform& body = *character->transform();
        const float height = character->motor()->capsuleHeight();
        for (size_t index = 0; index < looked.size(); ++index) {
            // Measured from the feet along the body's own up: a capsule 2 high is looked at 0.2, 1
            // and 1.8 up.
            looked[index] = body.position() + body.up() * (height * kLookedAt[index]);
            region.Enclose({looked[index], looked[index]});
        }
    }

    _solids.Gather(camera->ViewOn(Screen::size()), region, character ? character->transform().get() : nullptr);
    // One visible point is enough to keep the player in sight. Lines run from the eye itself, not
    // from the near plane's corners.
    const bool isHidden =
        character && std::ranges::all_of(looked, [&](const Vector3& point) { return _solids.Hides(eye[0], point); });
    const bool isInside = std::ranges::any_of(eye, [&](const Vector3& point) { return _solids.Holds(point); });
    _blocked.Continue(isHidden, seconds);
    _inside.Continue(isInside, seconds);
}

}  // namespace Playtest
