#pragma once

// A tween changes something over time. `Tweens` makes one, already playing, and gives back this handle:
//
//     _tween = Tweens::Scale(transform(), Vector3{1.25f}, 0.3f).Eased(Ease::OutBack).Looped(2, LoopType::Yoyo);
//     _tween.OnComplete({this, &Banner::Hide});
//     co_await _tween;
//
// A tween dies when it is killed, when it completes (unless it is `Kept`), when its target or owner is destroyed, and
// when it throws. A handle owns nothing; an empty one, or one to a dead tween, takes every call and does nothing.

#include <memory>

#include "platform/core/Callback.h"
#include "platform/flow/Wait.h"
#include "platform/tween/Ease.h"

namespace Platform {

class Timeline;

enum class LoopType {
    Restart,
    Yoyo,         ///< Every second pass runs backwards.
    Incremental,  ///< Each pass goes on from where the last one ended.
};

/// Where in the frame a tween moves on.
enum class UpdateMode {
    Frame,
    LateFrame,
    PhysicsStep,
    Manual,  ///< Only by `Tween::Advance`.
};

class Tween {
public:
    static constexpr int kEndless = -1;

    Tween() = default;
    explicit Tween(const std::shared_ptr<Timeline>& timeline);

    // Set-up. Do it before the tween first moves, and before it goes into a sequence.

    Tween Eased(Ease ease) const;

    /// `passes` counts the first one too, so 0 and 1 both play once; or `kEndless`.
    Tween Looped(int passes, LoopType type = LoopType::Restart) const;

    /// Waits once, before the first pass.
    Tween Delayed(float seconds) const;

    /// Runs on unscaled time.
    Tween Unscaled(bool isUnscaled = true) const;
    Tween UpdatedIn(UpdateMode mode) const;

    /// Stays alive when it completes, so that it can be played again.
    Tween Kept(bool isKept = true) const;

    /// When it reaches its end going forwards. Like the two below, this adds to the callbacks that it has.
    Tween OnComplete(Callback<> callback) const;

    /// At the end of each pass, in either direction.
    Tween OnPassEnd(Callback<> callback) const;

    /// Each time that it has moved on.
    Tween OnUpdate(Callback<> callback) const;

    // Control. A sequence drives the tweens inside it: of these, they heed only `Kill`.

    /// Goes on in the direction it had.
    void Play() const;
    void PlayForward() const;
    void PlayBackward() const;
    void Pause() const;

    /// Jumps to the start, delay included, and pauses.
    void Rewind() const;

    /// Jumps to the start, delay included, and plays forwards.
    void Restart() const;

    /// Jumps to the end and calls `OnComplete`, but nothing on the way there. An endless tween ignores it.
    void Complete() const;

    /// Leaves the target as it stands and calls nothing.
    void Kill() const;

    /// Moves a playing tween on by hand.
    void Advance(float seconds) const;
    void SetTimeScale(float scale) const;

    bool isAlive() const;
    bool isPlaying() const;

    /// True for a `Kept` tween that stands at its end.
    bool isComplete() const;

    /// Seconds of all its passes, without the delay.
    float duration() const;

    /// How much of `duration` lies behind it.
    float elapsed() const;

protected:
    /// Null for a dead tween.
    std::shared_ptr<Timeline> Lock() const;

private:
    friend class Sequence;

    template <class Action>
    Tween IfAlive(Action action) const;

    std::weak_ptr<Timeline> _timeline;
    unsigned _generation = 0;  ///< The timeline's when this was made; a reused one has moved on.
};

/// A tween of one value: a float, `Vector2`, `Vector3` or `Color`. Unless it is given a start, it starts from the value
/// that it finds when it first moves. These calls come first in a chain.
template <class T>
class PropertyTween : public Tween {
public:
    using Tween::Tween;

    /// Sets the target to `start` now, and starts from there.
    PropertyTween From(const T& start) const;

    /// Starts from `start`, but leaves the target alone until then.
    PropertyTween StartingAt(const T& start) const;

    /// Rounds the value to whole numbers.
    PropertyTween Snapped(bool isSnapped = true) const;
};

/// Until a tween has completed or died.
class TweenWait final : public Wait {
public:
    explicit TweenWait(Tween tween) : _tween(std::move(tween)) {}
    bool IsOver() override { return !_tween.isAlive() || _tween.isComplete(); }

private:
    Tween _tween;
};

inline TweenWait operator co_await(const Tween& tween) {
    return TweenWait{tween};
}

}  // namespace Platform
