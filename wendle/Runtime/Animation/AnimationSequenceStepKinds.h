/*
 * Binds the generic animating step to concrete targets: group fade, graphic and sprite view color,
 * UI anchored position, and a transform's local position, rotation and scale. A step type supplies
 * four things to its base: a label, a way to read the target's current value, a measure of how far
 * that value is from another, and the tween between two values. Intermediate classes hold what
 * siblings share, so a leaf often adds just its label and tween. The steps keep designer settings
 * and write nothing to the target in the code here.
 */
#pragma once

// The steps of an `AnimationSequence` that animate something.

#include "platform/render/SpriteView.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UiGroup.h"
#include "platform/ui/UiRect.h"
#include "wendle/Runtime/Animation/AnimationSequenceStepAction.h"

namespace Wendle {

// Works on a single float, the group's alpha, so its measure is a plain difference: from 0.25 to 1
// is 0.75, and the same back again.
class AnimationSequenceStepUiGroup : public AnimationSequenceStepAction<Platform::UiGroup, float> {
public:
    AnimationSequenceStepUiGroup() : AnimationSequenceStepAction(1.f) {}

private:
    const char* operation() const override { return "Fade"; }
    float Read(const Platform::UiGroup& group) const override { return group.alpha(); }
    float Measure(const float& current, const float& value) const override { return std::abs(value - current); }
    Platform::Tween MakeTween(Platform::Ref<Platform::UiGroup> group, const float& start, const float& end,
                              float seconds) const override;
};

// The color template does all the work; this class just fixes which kind of target is colored.
class AnimationSequenceStepGraphicColor : public AnimationSequenceStepColor<Platform::Graphic> {};

class AnimationSequenceStepSpriteView : public AnimationSequenceStepColor<Platform::SpriteView> {};

// Shared by the two anchored position steps. Reading and measuring use the 3D position for both,
// so they differ in label and tween alone.
class AnimationSequenceStepUiRect : public AnimationSequenceStepAction<Platform::UiRect, Platform::Vector3> {
public:
    static void Describe(Platform::Fields<AnimationSequenceStepUiRect>& fields);

protected:
    Platform::Vector3 Read(const Platform::UiRect& rect) const override { return rect.anchoredPosition3D(); }
    float Measure(const Platform::Vector3& current, const Platform::Vector3& value) const override;

    // Protected, unlike the flag of the local move step, because the tweens that can use it are
    // made in the derived classes.
    bool _snapping = false;
};

// Its tween still receives `Vector3` ends, since the value type is fixed by the shared base.
class AnimationSequenceStepUiRectAnchorPos : public AnimationSequenceStepUiRect {
    const char* operation() const override { return "Anchored Position"; }
    Platform::Tween MakeTween(Platform::Ref<Platform::UiRect> rect, const Platform::Vector3& start,
                              const Platform::Vector3& end, float seconds) const override;
};

class AnimationSequenceStepUiRectAnchorPos3D : public AnimationSequenceStepUiRect {
    const char* operation() const override { return "Anchored Position 3D"; }
    Platform::Tween MakeTween(Platform::Ref<Platform::UiRect> rect, const Platform::Vector3& start,
                              const Platform::Vector3& end, float seconds) const override;
};

// Leaves reading to the derived steps and measures a straight line, which suits both positions and
// scales: from (0, 0, 0) to (3, 4, 0) is 5. Rotation replaces the measure. It can do so although
// this one is private, as overriding a virtual method needs no access to it.
class AnimationSequenceStepTransform : public AnimationSequenceStepAction<Platform::Transform, Platform::Vector3> {
    float Measure(const Platform::Vector3& current, const Platform::Vector3& value) const override {
        return Platform::Distance(current, value);
    }
};

class AnimationSequenceStepTransformMove : public AnimationSequenceStepTransform {
public:
    static void Describe(Platform::Fields<AnimationSequenceStepTransformMove>& fields);

private:
    const char* operation() const override { return "Local Move"; }
    // Local, to match the space of the label; a moving parent does not change this reading.
    Platform::Vector3 Read(const Platform::Transform& target) const override { return target.localPosition(); }
    Platform::Tween MakeTween(Platform::Ref<Platform::Transform> target, const Platform::Vector3& start,
                              const Platform::Vector3& end, float seconds) const override;

    bool _snapping = false;
};

class AnimationSequenceStepTransformRotate : public AnimationSequenceStepTransform {
public:
    static void Describe(Platform::Fields<AnimationSequenceStepTransformRotate>& fields);

private:
    const char* operation() const override { return "Local Rotate"; }
    Platform::Vector3 Read(const Platform::Transform& target) const override { return target.localEulerAngles(); }
    /// Angles taken as plain vectors. Near the origin they point nowhere, and the step takes no time.
    float Measure(const Platform::Vector3& current, const Platform::Vector3& value) const override {
        constexpr float kShortest = 1e-15f;  ///< Of the two squared lengths, multiplied.
        // Multiplying the two means that one zero vector is enough: from (0, 0, 0) to (0, 90, 0)
        // the product is 0 * 8100 = 0. A vector without length has no direction, so no angle could
        // be taken from it.
        const bool isNowhere = Platform::SquaredLength(current) * Platform::SquaredLength(value) < kShortest;
        // This is the angle between the two vectors' directions, not the amount of turning: (90,
        // 0, 0) and (0, 90, 0) are at a right angle.
        return isNowhere ? 0.f : Platform::Angle(current, value);
    }
    Platform::Tween MakeTween(Platform::Ref<Platform::Transform> target, const Platform::Vector3& start,
                              const Platform::Vector3& end, float seconds) const override;

    Platform::RotateMode _rotateMode = Platform::RotateMode::Shortest;
};

class AnimationSequenceStepTransformScale : public AnimationSequenceStepTransform {
    const char* operation() const override { return "Scale"; }
    Platform::Vector3 Read(const Platform::Transform& target) const override { return target.localScale(); }
    Platform::Tween MakeTween(Platform::Ref<Platform::Transform> target, const Platform::Vector3& start,
                              const Platform::Vector3& end, float seconds) const override;
};

}  // namespace Wendle
