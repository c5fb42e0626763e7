/*
 * Looks ahead of an opponent with single raycasts whose end points are set in the local space of a
 * frame. The three checks choose their own points, layer mask and frame, then share GetRayHit,
 * which turns the points into world space and casts between them. They reach their frames through
 * `_ai`, so OnWake must have run before the first check.
 */
#include "game/Scripts/Logic/AI/AIAvoidance.h"

#include "game/Scripts/Data/GameConstants.h"
#include "game/Scripts/Logic/AI/AI.h"
#include "game/Scripts/Logic/Character/Character.h"
#include "platform/fields/Fields.h"
#include "platform/physics/Collider.h"

namespace Game {

using namespace Platform;

const Registration<AIAvoidance> kRegistration;

void AIAvoidance::Describe(Fields<AIAvoidance>& fields) {
    fields.Add("_layerMaskCharacter", &AIAvoidance::_layerMaskCharacter);
    fields.Add("_layerMaskObstacle", &AIAvoidance::_layerMaskObstacle);
    fields.Add("_checkBlockStart", &AIAvoidance::_checkBlockStart);
    fields.Add("_checkBlockEnd", &AIAvoidance::_checkBlockEnd);
    fields.Add("_checkCharacterStart", &AIAvoidance::_checkCharacterStart);
    fields.Add("_checkCharacterEnd", &AIAvoidance::_checkCharacterEnd);
    fields.Add("_checkFallStart", &AIAvoidance::_checkFallStart);
    fields.Add("_checkFallEnd", &AIAvoidance::_checkFallEnd);
}

bool AIAvoidance::IsObstacleAhead() const {
    constexpr float kSteep = 45.f;
    const Transform& frame = *_ai->characterFoward();
    const auto hit = GetRayHit(_checkBlockStart, _checkBlockEnd, frame, _layerMaskObstacle);
    // The angle is 0 on level ground and 90 at an upright wall, so a 30 degree ramp is no obstacle
    // while one of exactly 45 degrees is.
    return hit && Angle(hit->normal, frame.up()) >= kSteep;
}

bool AIAvoidance::IsFallAhead() const {
    // With the default points the ray runs straight down from 0.5 above to 0.5 below a spot 0.4
    // ahead of the character. Triggers are included so that a kill zone made as a trigger is found
    // too.
    const auto hit = GetRayHit(_checkFallStart, _checkFallEnd, *_ai->character()->transform(), _layerMaskObstacle,
                               Triggers::Include);
    return !hit || hit->collider->tag() == GameConstants::tagKill;
}

Ref<Collider> AIAvoidance::GetCharacterAhead() const {
    const auto hit =
        GetRayHit(_checkCharacterStart, _checkCharacterEnd, *_ai->character()->transform(), _layerMaskCharacter);
    return hit ? hit->collider : nullptr;
}

std::optional<RayHit> AIAvoidance::GetRayHit(const Vector3& start, const Vector3& end, const Transform& frame,
                                             LayerMask layers, Triggers triggers) {
    const Vector3 origin = frame.TransformPoint(start);
    // The difference of the two world points gives both the direction and the reach, so nothing
    // beyond `end` is hit.
    const Vector3 way = frame.TransformPoint(end) - origin;
    return Physics::Raycast(origin, way, Length(way), layers, triggers);
}

void AIAvoidance::OnWake() {
    _ai = GetComponent<AI>();
}

}  // namespace Game
