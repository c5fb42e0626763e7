#pragma once

// What each item of a collect effect does, step by step.

#include <vector>

#include "platform/tween/Tweens.h"
#include "wendle/Runtime/Animation/TweenStepTiming.h"

namespace Wendle {

class AudioConfig;
class WCollectItem;

class WCollectStep : public Platform::Object {
public:
    virtual std::string displayName() const = 0;
    virtual void Apply(WCollectItem& item) const = 0;
};

class WCollectStepAction : public WCollectStep, public TweenStepTiming {
public:
    static void Describe(Platform::Fields<WCollectStepAction>& fields);

    std::string displayName() const override;
    void Apply(WCollectItem& item) const override;
    virtual Platform::Tween GetTween(WCollectItem& item) const = 0;
};

class WCollectStepActionMove : public WCollectStepAction {
public:
    enum class Journey {
        Spawn,   ///< Out to where the item was put, in its parent's frame.
        Return,  ///< To the destination, in the world.
    };

    static void Describe(Platform::Fields<WCollectStepActionMove>& fields);

protected:
    Platform::Vector3 StartOf(WCollectItem& item) const;
    Platform::Vector3 EndOf(const WCollectItem& item) const;

    Journey _journey = Journey::Spawn;

private:
    bool _startAtCenter = false;     ///< A spawn journey starts at the spawn point, and not at `_startOffset`.
    Platform::Vector3 _startOffset;  ///< From where the item was put, in UI pixels.
};

class WCollectStepActionMoveStraight : public WCollectStepActionMove {
public:
    std::string displayName() const override;
    Platform::Tween GetTween(WCollectItem& item) const override;
};

class WCollectStepActionMovePath : public WCollectStepActionMove {
public:
    static void Describe(Platform::Fields<WCollectStepActionMovePath>& fields);

    std::string displayName() const override { return "Move Path"; }
    Platform::Tween GetTween(WCollectItem& item) const override;

private:
    Platform::PathType _pathType = Platform::PathType::Linear;

    /// As fractions of the way along each axis: the points passed, or a Bezier curve's two control points.
    std::vector<Platform::Vector3> _points;
};

class WCollectStepActionScale : public WCollectStepAction {
public:
    static void Describe(Platform::Fields<WCollectStepActionScale>& fields);

    Platform::Tween GetTween(WCollectItem& item) const override;

private:
    Platform::Vector3 _value{1.f};
};

class WCollectStepAudio : public WCollectStep {
public:
    static void Describe(Platform::Fields<WCollectStepAudio>& fields);

    std::string displayName() const override { return "Audio"; }
    void Apply(WCollectItem& item) const override;

private:
    bool _isInserted = false;
    float _insertTime = 0.f;  ///< Seconds.
    Platform::Ref<AudioConfig> _audio;
};

class WCollectStepInterval : public WCollectStep {
public:
    static void Describe(Platform::Fields<WCollectStepInterval>& fields);

    std::string displayName() const override { return "Interval"; }
    void Apply(WCollectItem& item) const override;

private:
    float _duration = 0.f;  ///< Seconds.
};

}  // namespace Wendle
