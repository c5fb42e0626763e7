#pragma once

#include "platform/core/TypeName.h"
#include "platform/fields/Fields.h"
#include "platform/tween/Tweens.h"
#include "wendle/Runtime/Animation/AnimationSequence.h"
#include "wendle/Runtime/Animation/TweenStepTiming.h"

namespace Wendle {

/// A step that tweens one `Value` of a `Target` component. A kind says only which value that is.
template <class Target, class Value>
class AnimationSequenceStepAction : public AnimationSequenceStep, public TweenStepTiming {
public:
    static void Describe(Platform::Fields<AnimationSequenceStepAction>& fields) {
        using Step = AnimationSequenceStepAction;
        constexpr bool kIsAlpha = std::is_same_v<Value, float>;
        DescribeTiming(fields);
        fields.Add("_isSelf", &Step::_isSelf);
        fields.Add("_owner", &Step::_owner);
        fields.Add("_isSpeedBased", &Step::_isSpeedBased);
        fields.Add("_relative", &Step::_relative);
        fields.Add("_changeStartValue", &Step::_changeStartValue);
        fields.Add(kIsAlpha ? "_alphaStart" : "_valueStart", &Step::_valueStart);
        fields.Add(kIsAlpha ? "_alpha" : "_value", &Step::_value);
    }

    std::string displayName() const override {
        const std::string target =
            !_isSelf && _owner ? _owner->name() : Platform::ShortName(typeid(Target)) + " (this)";
        return target + ": " + operation();
    }

    void AddToSequence(AnimationSequence& owner) override { Schedule(GetTween(owner), owner.sequence()); }

    /// A dead one when the target is missing.
    virtual Platform::Tween GetTween(AnimationSequence& owner) {
        const Platform::Ref<Target> target = TargetFor(owner);
        if (!target) {
            return {};
        }
        const Value current = Read(*target);
        const float amount = std::max(_duration, kLeastDuration);
        const float seconds = _isSpeedBased ? Measure(current, _value) / amount : amount;
        return MakeTween(target, _changeStartValue ? _valueStart : current, _relative ? current + _value : _value,
                         seconds);
    }

    /// For previews: a tween of no length that puts the target back as it is now.
    virtual Platform::Tween GetResetTween(AnimationSequence& owner) {
        const Platform::Ref<Target> target = TargetFor(owner);
        return target ? MakeTween(target, Read(*target), Read(*target), 0.f) : Platform::Tween{};
    }

    // For authoring.
    void ToggleSelf1() { _isSelf = !_isSelf; }
    void ToggleSelf2() { ToggleSelf1(); }

protected:
    explicit AnimationSequenceStepAction(const Value& value = {}) : _value(value) {}

    virtual const char* operation() const = 0;
    virtual Value Read(const Target& target) const = 0;
    virtual Platform::Tween MakeTween(Platform::Ref<Target> target, const Value& start, const Value& end,
                                      float seconds) const = 0;

    /// How far a speed-based step has to go. It is given `_value` as written, even for a relative step.
    virtual float Measure(const Value& current, const Value& value) const = 0;

private:
    static constexpr float kLeastDuration = 0.01f;

    Platform::Ref<Target> TargetFor(const AnimationSequence& owner) const {
        return _isSelf ? owner.GetComponent<Target>() : _owner;
    }

    bool _isSelf = true;  ///< The target is on the sequence's own object; otherwise it is `_owner`.
    Platform::Ref<Target> _owner;
    bool _isSpeedBased = false;      ///< `_duration` is then units a second.
    bool _relative = true;           ///< `_value` is then added to the target's.
    bool _changeStartValue = false;  ///< Starts from `_valueStart` and not from the target's value.
    Value _valueStart{};
    Value _value;
};

/// A step that tints a `Target` with `color()` and `SetColor`.
template <class Target>
class AnimationSequenceStepColor : public AnimationSequenceStepAction<Target, Platform::Color> {
    const char* operation() const override { return "Color"; }
    Platform::Color Read(const Target& target) const override { return target.color(); }

    Platform::Tween MakeTween(Platform::Ref<Target> target, const Platform::Color& start, const Platform::Color& end,
                              float seconds) const override {
        return Platform::Tweens::Property(target, &Target::color, &Target::SetColor, end, seconds).StartingAt(start);
    }

    float Measure(const Platform::Color& current, const Platform::Color& value) const override {
        const Platform::Color change = value - current;
        return std::abs(change.r + change.g + change.b + change.a);
    }
};

}  // namespace Wendle
