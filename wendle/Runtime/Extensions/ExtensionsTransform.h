/*
 * Offers short calls that change chosen axes of a transform's position, scale or angles, and
 * helpers that list, order and visit its children. Each axis call is a constant function object of
 * type `AxisEdit`, whose template arguments fix the quantity, the kind of change and the axes at
 * compile time. A call reads the whole vector with `Read`, changes the named components and hands
 * it back through `Write`. The child helpers build on `GetChildren`, which returns a separate
 * list, so the hierarchy may change while that list is walked.
 */
#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include "platform/scene/Transform.h"

namespace Wendle::ExtensionsTransform {

using TransformRef = Platform::Ref<Platform::Transform>;

// `Scale` is the local scale, while `Position` and `Angles` are in world space. A new value needs
// a case in both `Read` and `Write`.
enum class Quantity { Position, LocalPosition, Scale, Angles, LocalAngles };
enum class Edit { Set, Add, Multiply };

Platform::Vector3 Read(const Platform::Transform& transform, Quantity quantity);
void Write(Platform::Transform& transform, Quantity quantity, const Platform::Vector3& value);

/// Changes the named axes and leaves the others: `SetXZ(transform, 1, 2)`. For a scale, one value may serve them all.
template <Quantity Edited, Edit How, int... Axes>
struct AxisEdit {
    // The `decltype` expands to one float per axis, so this overload of `SetXZ` takes exactly two
    // values, in the order of the axes.
    void operator()(TransformRef transform, decltype(float{Axes})... values) const {
        // Starting from the current value is what keeps the other axes: `TranslateXZ(transform, 1,
        // 2)` turns (5, 6, 7) into (6, 6, 9).
        Platform::Vector3 vector = Read(*transform, Edited);
        ((vector[Axes] = How == Edit::Set   ? values
                         : How == Edit::Add ? vector[Axes] + values
                                            : vector[Axes] * values),
         ...);
        // Written once, after the fold has gone through the axes, so the transform never holds a
        // half-made edit.
        Write(*transform, Edited, vector);
    }

    // Repeats one value for each axis, so `SetScale(transform, 2)` gives (2, 2, 2). Single-axis
    // edits are shut out because the overload above already takes one value there, and an int
    // argument would fit both equally well.
    void operator()(TransformRef transform, double value) const
        requires(Edited == Quantity::Scale && sizeof...(Axes) > 1) {
        (*this)(transform, (static_cast<void>(Axes), static_cast<float>(value))...);
    }
};

// The numbers index the vector: 0 is x, 1 is y and 2 is z. These set world positions.
inline constexpr AxisEdit<Quantity::Position, Edit::Set, 0> SetX;
inline constexpr AxisEdit<Quantity::Position, Edit::Set, 1> SetY;
inline constexpr AxisEdit<Quantity::Position, Edit::Set, 2> SetZ;
inline constexpr AxisEdit<Quantity::Position, Edit::Set, 0, 1> SetXY;
inline constexpr AxisEdit<Quantity::Position, Edit::Set, 0, 2> SetXZ;
inline constexpr AxisEdit<Quantity::Position, Edit::Set, 1, 2> SetYZ;
inline constexpr AxisEdit<Quantity::Position, Edit::Set, 0, 1, 2> SetXYZ;

// The same edits relative to the parent.
inline constexpr AxisEdit<Quantity::LocalPosition, Edit::Set, 0> SetLocalX;
inline constexpr AxisEdit<Quantity::LocalPosition, Edit::Set, 1> SetLocalY;
inline constexpr AxisEdit<Quantity::LocalPosition, Edit::Set, 2> SetLocalZ;
inline constexpr AxisEdit<Quantity::LocalPosition, Edit::Set, 0, 1> SetLocalXY;
inline constexpr AxisEdit<Quantity::LocalPosition, Edit::Set, 0, 2> SetLocalXZ;
inline constexpr AxisEdit<Quantity::LocalPosition, Edit::Set, 1, 2> SetLocalYZ;
inline constexpr AxisEdit<Quantity::LocalPosition, Edit::Set, 0, 1, 2> SetLocalXYZ;

inline constexpr AxisEdit<Quantity::Position, Edit::Add, 0> TranslateX;
inline constexpr AxisEdit<Quantity::Position, Edit::Add, 1> TranslateY;
inline constexpr AxisEdit<Quantity::Position, Edit::Add, 2> TranslateZ;
inline constexpr AxisEdit<Quantity::Position, Edit::Add, 0, 1> TranslateXY;
inline constexpr AxisEdit<Quantity::Position, Edit::Add, 0, 2> TranslateXZ;
inline constexpr AxisEdit<Quantity::Position, Edit::Add, 1, 2> TranslateYZ;
inline constexpr AxisEdit<Quantity::Position, Edit::Add, 0, 1, 2> TranslateXYZ;

// The amount is added to the local position, so it counts along the parent's axes and in the
// parent's scale, not along the transform's own axes.
inline constexpr AxisEdit<Quantity::LocalPosition, Edit::Add, 0> TranslateLocalX;
inline constexpr AxisEdit<Quantity::LocalPosition, Edit::Add, 1> TranslateLocalY;
inline constexpr AxisEdit<Quantity::LocalPosition, Edit::Add, 2> TranslateLocalZ;
inline constexpr AxisEdit<Quantity::LocalPosition, Edit::Add, 0, 1> TranslateLocalXY;
inline constexpr AxisEdit<Quantity::LocalPosition, Edit::Add, 0, 2> TranslateLocalXZ;
inline constexpr AxisEdit<Quantity::LocalPosition, Edit::Add, 1, 2> TranslateLocalYZ;
inline constexpr AxisEdit<Quantity::LocalPosition, Edit::Add, 0, 1, 2> TranslateLocalXYZ;

inline constexpr AxisEdit<Quantity::Scale, Edit::Set, 0> SetScaleX;
inline constexpr AxisEdit<Quantity::Scale, Edit::Set, 1> SetScaleY;
inline constexpr AxisEdit<Quantity::Scale, Edit::Set, 2> SetScaleZ;
inline constexpr AxisEdit<Quantity::Scale, Edit::Set, 0, 1> SetScaleXY;
inline constexpr AxisEdit<Quantity::Scale, Edit::Set, 0, 2> SetScaleXZ;
inline constexpr AxisEdit<Quantity::Scale, Edit::Set, 1, 2> SetScaleYZ;
inline constexpr AxisEdit<Quantity::Scale, Edit::Set, 0, 1, 2> SetScale;

// Factors apply to the current scale, so repeated calls build up: `ScaleByX(transform, 2)` twice
// makes an x of 1 into 4.
inline constexpr AxisEdit<Quantity::Scale, Edit::Multiply, 0> ScaleByX;
inline constexpr AxisEdit<Quantity::Scale, Edit::Multiply, 1> ScaleByY;
inline constexpr AxisEdit<Quantity::Scale, Edit::Multiply, 2> ScaleByZ;
inline constexpr AxisEdit<Quantity::Scale, Edit::Multiply, 0, 1> ScaleByXY;
inline constexpr AxisEdit<Quantity::Scale, Edit::Multiply, 0, 2> ScaleByXZ;
inline constexpr AxisEdit<Quantity::Scale, Edit::Multiply, 1, 2> ScaleByYZ;

/// Unlike its fellows, this sets the scale.
inline constexpr AxisEdit<Quantity::Scale, Edit::Set, 0, 1, 2> ScaleByXYZ;

// All three Euler angles are read, one is replaced and all are written back. One rotation can have
// several such triples, so the two kept angles are those the transform reports, which may differ
// from the ones last set.
inline constexpr AxisEdit<Quantity::Angles, Edit::Set, 0> SetRotationX;
inline constexpr AxisEdit<Quantity::Angles, Edit::Set, 1> SetRotationY;
inline constexpr AxisEdit<Quantity::Angles, Edit::Set, 2> SetRotationZ;
inline constexpr AxisEdit<Quantity::LocalAngles, Edit::Set, 0> SetLocalRotationX;
inline constexpr AxisEdit<Quantity::LocalAngles, Edit::Set, 1> SetLocalRotationY;
inline constexpr AxisEdit<Quantity::LocalAngles, Edit::Set, 2> SetLocalRotationZ;

// About the transform's own axes.
void RotateAroundX(TransformRef transform, float angle);
void RotateAroundY(TransformRef transform, float angle);
void RotateAroundZ(TransformRef transform, float angle);

// Direct children in sibling order, inactive ones included; deeper descendants are left out.
std::vector<TransformRef> GetChildren(TransformRef transform);

/// Orders the children by ascending `key(child)`; those with equal keys keep their order.
template <class Key>
void Sort(TransformRef transform, Key key) {
    std::vector<TransformRef> children = GetChildren(transform);
    std::ranges::stable_sort(children, {}, key);
    // Sending each child to the end in sorted order leaves them all sorted. From B, A the first
    // move, of A, changes nothing, and the second, of B, gives A, B.
    for (const TransformRef& child : children) {
        child->SetAsLastSibling();
    }
}

void SortAlphabetically(TransformRef transform);

// Each goes from the last child to the first.
void DestroyChildren(TransformRef transform);
void DestroyChildrenImmediate(TransformRef transform);
void SetActiveChildren(TransformRef transform, bool active);

/// The transform, then all below it, depth first.
void RecursiveAction(TransformRef transform, const std::function<void(TransformRef)>& action);

/// The same walk, with each transform's `T`, which may be absent.
template <class T>
void RecursiveAction(TransformRef transform,
                     const std::type_identity_t<std::function<void(Platform::Ref<T>)>>& action) {
    // `T` cannot be deduced from a lambda, so this call picks the overload above and does not
    // recurse into itself. Capturing by reference is enough because the walk ends before this
    // function returns.
    RecursiveAction(transform, [&action](TransformRef visited) { action(visited->GetComponent<T>()); });
}

}  // namespace Wendle::ExtensionsTransform
