/*
 * Declares what a sequence asks of its steps, and the two simplest of them. The owner holds steps
 * through the base class and calls `AddToSequence` on each as it builds.
 */
#pragma once

#include "platform/fields/WiredEvent.h"
#include "platform/scene/SceneObject.h"

namespace Wendle {

// Declared and not included, because the header of `AnimationSequence` includes this one.
class AnimationSequence;

/// One entry of an `AnimationSequence`. The steps that animate something are in `AnimationSequenceStepKinds.h`.
class AnimationSequenceStep : public Platform::Object {
public:
    virtual std::string displayName() const = 0;
    // Runs again at each rebuild, so it should leave the step's own settings as they are.
    virtual void AddToSequence(AnimationSequence& owner) = 0;
};

class AnimationSequenceStepCallback : public AnimationSequenceStep {
public:
    static void Describe(Platform::Fields<AnimationSequenceStepCallback>& fields);

    std::string displayName() const override { return "Callback"; }
    void AddToSequence(AnimationSequence& owner) override;

private:
    bool _isInserted = false;
    // Read only when `_isInserted` is set.
    float _insertTime = 0.f;  ///< Seconds.
    Platform::WiredEvent<> _callback;
};

class AnimationSequenceStepInterval : public AnimationSequenceStep {
public:
    static void Describe(Platform::Fields<AnimationSequenceStepInterval>& fields);

    std::string displayName() const override { return "Interval"; }
    void AddToSequence(AnimationSequence& owner) override;

private:
    float _duration = 0.f;  ///< Seconds.
};

}  // namespace Wendle
