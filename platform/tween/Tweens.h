#pragma once

#include <functional>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/math/Vector.h"
#include "platform/tween/Sequence.h"

namespace Platform {

class Transform;

/// How a rotation gets from one set of Euler angles to another.
enum class RotateMode {
    Shortest,  ///< At most half a turn about each axis.
    Literal,   ///< By the difference as written, whole turns included.
};

enum class PathType {
    Linear,
    CatmullRom,   ///< A smooth curve through the points.
    CubicBezier,  ///< The points come in threes: where a piece ends, then its two control points.
};

struct ShakeSettings {
    Vector3 strength{1.f};    ///< The widest swing along each axis.
    int vibrato = 10;         ///< Swings a second; a shake has two at least.
    float randomness = 90.f;  ///< Degrees by which a swing may stray from straight back.
    bool fadesOut = true;
};

/// Makes tweens. Each is already playing, on scaled time and with `kDefaultEase`; an absent target gives a dead one.
/// The tweens of UI properties are in `platform/ui/UiTweens.h`.
class Tweens {
public:
    /// Calls once after a wait. It dies with the callback's owner. A wait that has died is made again for a later call,
    /// so that this asks for no memory.
    static Tween After(float seconds, Callback<> callback);

    /// Hands each value on the way to the callback. It dies with the callback's owner.
    static Tween Value(float from, float to, float seconds, Callback<float> callback);

    /// An empty sequence that dies with `owner`.
    static Sequence NewSequence(const Object* owner);

    static PropertyTween<Vector3> Move(Ref<Transform> target, const Vector3& end, float seconds);
    static PropertyTween<Vector3> MoveLocal(Ref<Transform> target, const Vector3& end, float seconds);
    static PropertyTween<Vector3> Scale(Ref<Transform> target, const Vector3& end, float seconds);
    static PropertyTween<Vector3> Rotate(Ref<Transform> target, const Vector3& endAngles, float seconds,
                                         RotateMode mode = RotateMode::Shortest);
    static PropertyTween<Vector3> RotateLocal(Ref<Transform> target, const Vector3& endAngles, float seconds,
                                              RotateMode mode = RotateMode::Shortest);

    /// From where the target stands along `points`, at an even pace. A curve has `resolution` pieces between points.
    static PropertyTween<Vector3> FollowPath(Ref<Transform> target, std::vector<Vector3> points, float seconds,
                                             PathType type = PathType::Linear, int resolution = 10);
    static PropertyTween<Vector3> FollowLocalPath(Ref<Transform> target, std::vector<Vector3> points, float seconds,
                                                  PathType type = PathType::Linear, int resolution = 10);

    /// Swings the local position about, and ends where it began.
    static Tween Shake(Ref<Transform> target, float seconds, const ShakeSettings& settings = {});

    /// Any float, `Vector2`, `Vector3` or `Color` that has a getter and a setter:
    ///
    ///     Tweens::Property(material, &Material::color, &Material::SetColor, clear, 0.75f);
    template <class Target, class Get, class Set, class T>
    static PropertyTween<T> Property(Ref<Target> target, Get get, Set set, const T& end, float seconds) {
        Target* const object = target.get();
        return Straight<T>(
            object, [=] { return std::invoke(get, *object); },
            [=](const T& value) { std::invoke(set, *object, value); }, end, seconds);
    }

private:
    template <class T>
    static PropertyTween<T> Straight(const Object* target, std::function<T()> get, std::function<void(const T&)> set,
                                     const T& end, float seconds);
};

}  // namespace Platform
