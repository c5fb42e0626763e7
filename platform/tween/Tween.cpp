/*
 * Passes each call on a handle to the timeline behind it, if that is still the one the handle was
 * made for. `Lock` decides this, and set-up and control calls go through it by way of `IfAlive`,
 * while queries and the `PropertyTween` calls use it directly. Settings are stored on the
 * timeline, so all handles to one tween share them.
 */
#include "platform/tween/Tween.h"

#include "platform/math/Color.h"
#include "platform/tween/private/PropertyTimeline.h"

namespace Platform {

// Remembers the generation at this moment; `Lock` compares it later.
Tween::Tween(const std::shared_ptr<Timeline>& timeline)
    : _timeline(timeline), _generation(timeline ? timeline->generation() : 0) {}

std::shared_ptr<Timeline> Tween::Lock() const {
    std::shared_ptr<Timeline> timeline = _timeline.lock();
    // Being alive is not enough, since a timeline can be reused: a handle made at generation 4
    // must not steer the tween that runs on it at generation 5.
    return timeline && timeline->isAlive() && timeline->generation() == _generation ? timeline : nullptr;
}

template <class Action>
Tween Tween::IfAlive(Action action) const {
    const Tween handle = *this;  // The action may destroy whoever holds this one.
    // The shared pointer keeps the timeline in memory until the action returns, even if the action
    // kills the tween.
    if (const auto timeline = Lock()) {
        action(*timeline);
    }
    return handle;
}

Tween Tween::Eased(Ease ease) const {
    return IfAlive([&](Timeline& timeline) { timeline.settings.ease = ease; });
}

Tween Tween::Looped(int passes, LoopType type) const {
    return IfAlive([&](Timeline& timeline) {
        // Any negative count means endless, and 0 becomes 1, so at least one pass is played.
        timeline.settings.passes = passes < 0 ? Timeline::kEndlessPasses : std::max(passes, 1);
        timeline.settings.loopType = type;
    });
}

Tween Tween::Delayed(float seconds) const {
    // A negative delay becomes 0.
    return IfAlive([&](Timeline& timeline) { timeline.settings.delay = std::max(0.f, seconds); });
}

Tween Tween::Unscaled(bool isUnscaled) const {
    return IfAlive([&](Timeline& timeline) { timeline.settings.isUnscaled = isUnscaled; });
}

Tween Tween::UpdatedIn(UpdateMode mode) const {
    return IfAlive([&](Timeline& timeline) { timeline.settings.updateMode = mode; });
}

Tween Tween::Kept(bool isKept) const {
    return IfAlive([&](Timeline& timeline) { timeline.settings.isKept = isKept; });
}

Tween Tween::OnComplete(Callback<> callback) const {
    // Moving out of the captured callback is sound because the action runs at most once, before
    // this returns.
    return IfAlive([&](Timeline& timeline) { timeline.eventComplete.Add(std::move(callback)); });
}

Tween Tween::OnPassEnd(Callback<> callback) const {
    return IfAlive([&](Timeline& timeline) { timeline.eventPassEnd.Add(std::move(callback)); });
}

Tween Tween::OnUpdate(Callback<> callback) const {
    return IfAlive([&](Timeline& timeline) { timeline.eventUpdate.Add(std::move(callback)); });
}

void Tween::Play() const {
    // Passing the present direction back in resumes a backward tween backwards.
    IfAlive([](Timeline& timeline) { timeline.Play(timeline.isForward()); });
}

void Tween::PlayForward() const {
    IfAlive([](Timeline& timeline) { timeline.Play(true); });
}

void Tween::PlayBackward() const {
    IfAlive([](Timeline& timeline) { timeline.Play(false); });
}

void Tween::Pause() const {
    IfAlive([](Timeline& timeline) { timeline.Pause(); });
}

void Tween::Rewind() const {
    IfAlive([](Timeline& timeline) { timeline.Rewind(); });
}

void Tween::Restart() const {
    IfAlive([](Timeline& timeline) {
        // `Rewind` leaves the tween paused, so `Play` has to come after it.
        timeline.Rewind();
        timeline.Play(true);
    });
}

void Tween::Complete() const {
    IfAlive([](Timeline& timeline) { timeline.Complete(); });
}

void Tween::Kill() const {
    IfAlive([](Timeline& timeline) { timeline.Kill(); });
}

void Tween::Advance(float seconds) const {
    IfAlive([&](Timeline& timeline) { timeline.Advance(seconds); });
}

void Tween::SetTimeScale(float scale) const {
    // 0 is allowed and holds the tween still; less than 0 is raised to 0, so a scale cannot
    // reverse it.
    IfAlive([&](Timeline& timeline) { timeline.settings.timeScale = std::max(0.f, scale); });
}

bool Tween::isAlive() const {
    return Lock() != nullptr;
}

bool Tween::isPlaying() const {
    const auto timeline = Lock();
    return timeline && timeline->isPlaying();
}

bool Tween::isComplete() const {
    const auto timeline = Lock();
    // A tween that is not `Kept` dies on completing and then gives false here, so waiting for the
    // end needs `isAlive` as well.
    return timeline && timeline->isAtEnd();
}

float Tween::duration() const {
    const auto timeline = Lock();
    return timeline ? static_cast<float>(timeline->totalSeconds()) : 0.f;
}

float Tween::elapsed() const {
    const auto timeline = Lock();
    return timeline ? static_cast<float>(timeline->elapsed()) : 0.f;
}

template <class T>
PropertyTween<T> PropertyTween<T>::From(const T& start) const {
    // The cast is unchecked: a `PropertyTween<T>` must be made from a `PropertyTimeline<T>` of the
    // same `T`.
    if (const auto timeline = std::static_pointer_cast<PropertyTimeline<T>>(Lock())) {
        // The start has to be set first, because `ShowStart` puts it on the target.
        timeline->SetStart(start);
        timeline->ShowStart(0);
    }
    return *this;
}

template <class T>
PropertyTween<T> PropertyTween<T>::StartingAt(const T& start) const {
    if (const auto timeline = std::static_pointer_cast<PropertyTimeline<T>>(Lock())) {
        // Without `ShowStart` the target keeps its present value until the tween moves.
        timeline->SetStart(start);
    }
    return *this;
}

template <class T>
PropertyTween<T> PropertyTween<T>::Snapped(bool isSnapped) const {
    if (const auto timeline = std::static_pointer_cast<PropertyTimeline<T>>(Lock())) {
        timeline->SetSnapped(isSnapped);
    }
    return *this;
}

// The template bodies are in this source file alone, so another value type needs its own line here
// or it will not link.
template class PropertyTween<float>;
template class PropertyTween<Vector2>;
template class PropertyTween<Vector3>;
template class PropertyTween<Color>;

}  // namespace Platform
