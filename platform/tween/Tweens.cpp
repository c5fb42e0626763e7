/*
 * Builds a tween from a getter, a setter and a course, a function that turns the start value and a
 * progress into the value to show. The calls that move a value pick a course and hand it over with
 * the property's accessors; `TransformTween` and `Straight` wrap these in a `PropertyTimeline` and
 * launch it, while `After` launches a plain wait. A course is given the start on every call, so
 * the same one still serves when the tween gets another start.
 */
#include "platform/tween/Tweens.h"

#include <algorithm>

#include "platform/core/Random.h"
#include "platform/math/Rotation.h"
#include "platform/scene/Transform.h"
#include "platform/tween/private/Path.h"
#include "platform/tween/private/PropertyTimeline.h"

namespace Platform {
namespace {

using Course = PropertyTimeline<Vector3>::Course;

/// Arrives at exactly `end`, which adding the difference to the start need not.
template <class T>
auto StraightCourse(const T& end) {
    // Progress past 1 extrapolates, as overshoots and incremental loops need: from 0 to 10, a
    // progress of 1.5 gives 15.
    return
        [end](const T& start, float progress) { return progress == 1.f ? end : LerpUnclamped(start, end, progress); };
}

// `Shortest` adds a signed difference to each angle of the start, so the result may leave the
// range of one turn: from 350 to 10 it climbs by 20 and ends at 370. `Literal` runs down through
// all 340 degrees between them.
Course TurnCourse(const Vector3& end, RotateMode mode) {
    if (mode == RotateMode::Literal) {
        return StraightCourse(end);
    }
    return [end](const Vector3& start, float progress) {
        return start +
               progress * Vector3{DeltaAngle(start.x, end.x), DeltaAngle(start.y, end.y), DeltaAngle(start.z, end.z)};
    };
}

/// The curve is laid out when its start is first known.
Course PathCourse(std::vector<Vector3> points, PathType type, int resolution) {
    // The path outlives a single call, hence `mutable`. The points are kept beside it rather than
    // moved into it, because another start means laying the curve out again.
    return [points = std::move(points), type, resolution, path = std::optional<Path>{}](const Vector3& start,
                                                                                        float progress) mutable {
        if (!path || path->start() != start) {
            path.emplace(start, points, type, resolution);
        }
        return path->At(progress);
    };
}

// Draws the far points of the swings once, so that further passes repeat the same shake. A shake
// of 0.5 seconds at 10 swings a second has 5 swings and 6 offsets; the first and the last stay
// untouched, which brings it back to the start.
Course ShakeCourse(float seconds, const ShakeSettings& settings) {
    // With fewer than two swings no offset would be drawn, and the fade below would divide by
    // zero.
    const int swings = std::max(2, static_cast<int>(static_cast<float>(settings.vibrato) * seconds));
    std::vector<Vector3> offsets(swings + 1);
    float heading = Random::Range(0.f, 360.f);
    for (int swing = 1; swing < swings; ++swing) {
        const float tilt = Random::Range(-settings.randomness, settings.randomness);
        // With 5 swings, offsets 1 to 4 keep 1, 0.75, 0.5 and 0.25 of the strength.
        const float fade = settings.fadesOut ? static_cast<float>(swing - 1) / static_cast<float>(swings - 1) : 0.f;
        offsets[swing] = FromEuler({0.f, tilt, heading}) * kRight * settings.strength * (1.f - fade);
        // Half a turn sends the next swing across to the other side of the start, give or take the
        // randomness.
        heading += 180.f + Random::Range(-settings.randomness, settings.randomness);
    }
    return [offsets = std::move(offsets), swings](const Vector3& start, float progress) {
        // The whole part picks the swing and the remainder how far along it is: with 5 swings,
        // progress 0.5 gives 2.5, the middle of the way from offset 2 to offset 3.
        const float place = Repeat(progress, 1.f) * static_cast<float>(swings);
        // Keeps `swing + 1` within the offsets.
        const int swing = std::min(static_cast<int>(place), swings - 1);
        const float along = Evaluate(Ease::OutQuad, place - static_cast<float>(swing));
        return start + Lerp(offsets[swing], offsets[swing + 1], along);
    };
}

// The transform is both what is moved and the timeline's owner. The lambdas can hold a bare
// pointer because a timeline shows nothing once its owner's lifetime has ended.
template <auto kGet, auto kSet>
PropertyTween<Vector3> TransformTween(const Ref<Transform>& target, float seconds, Course course) {
    Transform* const transform = target.get();
    if (!transform) {
        return {};
    }
    return PropertyTween<Vector3>{Launch(std::make_shared<PropertyTimeline<Vector3>>(
        transform, seconds, [transform] { return (transform->*kGet)(); },
        [transform](const Vector3& value) { (transform->*kSet)(value); }, std::move(course)))};
}

// Getter and setter must work in the same space, since the start read by one is the base of what
// the other writes.
constexpr auto* kWorldPosition = &TransformTween<&Transform::position, &Transform::SetPosition>;
constexpr auto* kLocalPosition = &TransformTween<&Transform::localPosition, &Transform::SetLocalPosition>;
constexpr auto* kWorldAngles = &TransformTween<&Transform::eulerAngles, &Transform::SetEulerAngles>;
constexpr auto* kLocalAngles = &TransformTween<&Transform::localEulerAngles, &Transform::SetLocalEulerAngles>;
constexpr auto* kLocalScale = &TransformTween<&Transform::localScale, &Transform::SetLocalScale>;

}  // namespace

Tween Tweens::After(float seconds, Callback<> callback) {
    const Tween wait{LaunchWait(callback.owner(), seconds)};
    return wait.OnComplete(std::move(callback));
}

Tween Tweens::Value(float from, float to, float seconds, Callback<float> callback) {
    const auto get = [from] { return from; };
    return Tween{Launch(
        std::make_shared<PropertyTimeline<float>>(callback.owner(), seconds, get, callback, StraightCourse(to)))};
}

Sequence Tweens::NewSequence(const Object* owner) {
    return Sequence{owner};
}

PropertyTween<Vector3> Tweens::Move(Ref<Transform> target, const Vector3& end, float seconds) {
    return kWorldPosition(target, seconds, StraightCourse(end));
}

PropertyTween<Vector3> Tweens::MoveLocal(Ref<Transform> target, const Vector3& end, float seconds) {
    return kLocalPosition(target, seconds, StraightCourse(end));
}

PropertyTween<Vector3> Tweens::Scale(Ref<Transform> target, const Vector3& end, float seconds) {
    return kLocalScale(target, seconds, StraightCourse(end));
}

PropertyTween<Vector3> Tweens::Rotate(Ref<Transform> target, const Vector3& endAngles, float seconds, RotateMode mode) {
    return kWorldAngles(target, seconds, TurnCourse(endAngles, mode));
}

PropertyTween<Vector3> Tweens::RotateLocal(Ref<Transform> target, const Vector3& endAngles, float seconds,
                                           RotateMode mode) {
    return kLocalAngles(target, seconds, TurnCourse(endAngles, mode));
}

PropertyTween<Vector3> Tweens::FollowPath(Ref<Transform> target, std::vector<Vector3> points, float seconds,
                                          PathType type, int resolution) {
    return kWorldPosition(target, seconds, PathCourse(std::move(points), type, resolution));
}

PropertyTween<Vector3> Tweens::FollowLocalPath(Ref<Transform> target, std::vector<Vector3> points, float seconds,
                                               PathType type, int resolution) {
    return kLocalPosition(target, seconds, PathCourse(std::move(points), type, resolution));
}

Tween Tweens::Shake(Ref<Transform> target, float seconds, const ShakeSettings& settings) {
    return kLocalPosition(target, seconds, ShakeCourse(seconds, settings)).Eased(Ease::Linear);
}

// The accessors may hold the bare target, as those of `Property` do, so they are not to be called
// without one; hence the early return.
template <class T>
PropertyTween<T> Tweens::Straight(const Object* target, std::function<T()> get, std::function<void(const T&)> set,
                                  const T& end, float seconds) {
    if (!target) {
        return {};
    }
    return PropertyTween<T>{Launch(
        std::make_shared<PropertyTimeline<T>>(target, seconds, std::move(get), std::move(set), StraightCourse(end)))};
}

// `Property` is a header template but the body of `Straight` is here, so a value type links only
// if it is instantiated below.
template PropertyTween<float> Tweens::Straight(const Object*, std::function<float()>, std::function<void(const float&)>,
                                               const float&, float);
template PropertyTween<Vector2> Tweens::Straight(const Object*, std::function<Vector2()>,
                                                 std::function<void(const Vector2&)>, const Vector2&, float);
template PropertyTween<Vector3> Tweens::Straight(const Object*, std::function<Vector3()>,
                                                 std::function<void(const Vector3&)>, const Vector3&, float);
template PropertyTween<Color> Tweens::Straight(const Object*, std::function<Color()>, std::function<void(const Color&)>,
                                               const Color&, float);

}  // namespace Platform
