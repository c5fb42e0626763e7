#pragma once

// The ways in which an element of a view comes and goes. By default each runs from zero to how the element is authored.

#include "platform/scene/SceneObject.h"
#include "platform/tween/Tweens.h"

namespace Wendle {

class ViewTransitionEntity;

class ViewTransition : public Platform::Object {
public:
    virtual std::string displayName() const { return {}; }
    virtual Platform::Tween GetTween(ViewTransitionEntity& /*entity*/, float /*duration*/) { return {}; }
};

/// Fades the entity's group; nothing when it has none.
class ViewTransitionUiGroup : public ViewTransition {
public:
    static void Describe(Platform::Fields<ViewTransitionUiGroup>& fields);

    std::string displayName() const override { return "UI Group"; }
    Platform::Tween GetTween(ViewTransitionEntity& entity, float duration) override;

private:
    Platform::Ease _ease = Platform::Ease::Linear;
    bool _keepEnd = true;  ///< Ends at the value that it has when the sequence is built.
    float _alphaEnd = 0.f;
    bool _keepStart = false;
    float _alphaStart = 0.f;
};

class ViewTransitionTransform : public ViewTransition {
public:
    static void Describe(Platform::Fields<ViewTransitionTransform>& fields);

protected:
    Platform::Vector3 EndFrom(const Platform::Vector3& current) const { return _keepEnd ? current : _valueEnd; }

    /// Gives the tween its start and its ease.
    Platform::Tween Finish(const Platform::PropertyTween<Platform::Vector3>& tween,
                           const Platform::Vector3& current) const;

private:
    Platform::Ease _ease = Platform::Ease::Linear;
    bool _keepEnd = true;  ///< Ends at the value that it has when the sequence is built.
    Platform::Vector3 _valueEnd;
    bool _keepStart = false;
    Platform::Vector3 _valueStart;
};

/// Of the anchored position.
class ViewTransitionTransformMove : public ViewTransitionTransform {
public:
    std::string displayName() const override { return "Transform Move"; }
    Platform::Tween GetTween(ViewTransitionEntity& entity, float duration) override;
};

class ViewTransitionTransformRotate : public ViewTransitionTransform {
public:
    static void Describe(Platform::Fields<ViewTransitionTransformRotate>& fields);

    std::string displayName() const override { return "Transform Rotate"; }
    Platform::Tween GetTween(ViewTransitionEntity& entity, float duration) override;

private:
    Platform::RotateMode _rotateMode = Platform::RotateMode::Literal;
};

class ViewTransitionTransformScale : public ViewTransitionTransform {
public:
    std::string displayName() const override { return "Transform Scale"; }
    Platform::Tween GetTween(ViewTransitionEntity& entity, float duration) override;
};

}  // namespace Wendle
