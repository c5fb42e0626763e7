/*
 * Plays a list of child timelines along one time axis. The `Sequence` methods only work out a time
 * and hand a timeline to `SequenceTimeline::Add`, which fixes its place; waits and calls are plain
 * timelines too. While playing, `Show` turns the fraction of a pass into a time and sends each
 * child that is due there.
 */
#include "platform/tween/Sequence.h"

#include <algorithm>
#include <vector>

#include "platform/core/Log.h"
#include "platform/tween/private/Timeline.h"

namespace Platform {
namespace {

class SequenceTimeline final : public Timeline {
public:
    explicit SequenceTimeline(const Object* owner) : Timeline(owner, 0.) { settings.ease = Ease::Linear; }

    double end() const { return _passSeconds; }
    double lastStart() const { return _lastStart; }

    void Add(double time, std::shared_ptr<Timeline> timeline) {
        // A child can follow only one sequence, and a sequence that held itself would never be
        // freed.
        if (!timeline || timeline->isNested() || timeline.get() == this) {
            Log::Warning("A sequence ignores a tween that is missing, dead or in a sequence already");
            return;
        }
        timeline->Nest();
        // Kept without the delay, so `Join` lines up with the place and not with the delayed
        // start. With the end at 1, a tween of 2 seconds delayed by 0.5 starts at 1.5 and moves
        // the end to 3.5, while a `Join` after it goes in at 1.
        _lastStart = std::max(0., time);
        const double start = _lastStart + timeline->settings.delay;
        _passSeconds = std::max(_passSeconds, start + timeline->totalSeconds());
        // `upper_bound` puts the new entry after those with the same start, so equal starts play
        // in the order they were added.
        const auto place = std::ranges::upper_bound(_entries, start, {}, &Entry::start);
        _entries.insert(place, {start, std::move(timeline)});
    }

    void Kill() override {
        Timeline::Kill();
        for (const Entry& entry : _entries) {
            entry.timeline->Kill();
        }
    }

    /// Last to first, so that where two change the same thing the earlier one's start is what shows.
    void ShowStart(int lap) override {
        _shown = 0.;
        for (size_t index = _entries.size(); index-- > 0;) {
            _entries[index].timeline->ReturnToStart(lap);
        }
    }

private:
    struct Entry {
        double start;
        std::shared_ptr<Timeline> timeline;
    };

    void Show(double fraction, const Move& move) override {
        const bool isEased = settings.ease != Ease::Linear;
        // `Evaluate` works in floats, so a linear sequence goes around it and keeps the full
        // precision of `fraction`.
        const double time = _passSeconds * (isEased ? Evaluate(settings.ease, static_cast<float>(fraction)) : fraction);
        Move inner = move;
        // The direction comes from the time last shown, because an ease that overshoots can turn
        // back in the middle of a forward move.
        inner.isForward = time == _shown ? move.isForward : time > _shown;
        _shown = time;
        // By index, because a callback may add to the sequence.
        for (size_t count = 0; count < _entries.size() && !move.isOvertaken(); ++count) {
            const Entry& entry = _entries[inner.isForward ? count : _entries.size() - 1 - count];
            Timeline& timeline = *entry.timeline;
            const double local = time - entry.start;
            // Going backwards, a child is due once the time drops below its end: with a start of 1
            // and a length of 2, at 2.5 the local time is 1.5. A call at time 0 has no length and
            // can never be below its end, so reaching 0 counts as well.
            const bool isDue = inner.isForward
                                   ? !timeline.isAtEnd() && local >= -kSlack
                                   : !timeline.isAtStart() && (local < timeline.totalSeconds() || time <= 0.);
            if (isDue && timeline.isAlive()) {
                // `entry` must not be used after this, as a callback that adds may move the
                // vector's storage. The timeline itself stays where it is.
                timeline.Travel(local, inner);
            }
        }
    }

    std::vector<Entry> _entries;  ///< By start.
    double _lastStart = 0.;
    double _shown = 0.;
};

// The cast is unchecked; it holds because the constructor below gives a `Sequence` no other kind
// of timeline. Null stays null.
std::shared_ptr<SequenceTimeline> AsSequence(std::shared_ptr<Timeline> timeline) {
    return std::static_pointer_cast<SequenceTimeline>(std::move(timeline));
}

std::shared_ptr<Timeline> MakeCall(Callback<> callback) {
    auto call = std::make_shared<Timeline>(nullptr, 0.);
    // The end of a pass is reported in both directions, which is why the callback goes here and
    // not into `eventComplete`.
    call->eventPassEnd.Add(std::move(callback));
    return call;
}

}  // namespace

Sequence::Sequence(const Object* owner) : Tween(Launch(std::make_shared<SequenceTimeline>(owner))) {}

Sequence Sequence::Append(const Tween& tween) const {
    if (const auto sequence = AsSequence(Lock())) {
        sequence->Add(sequence->end(), tween.Lock());
    }
    return *this;
}

Sequence Sequence::AppendWait(float seconds) const {
    if (const auto sequence = AsSequence(Lock())) {
        // The wait becomes the last one added, so a `Join` after it starts together with the wait.
        sequence->Add(sequence->end(), std::make_shared<Timeline>(nullptr, seconds));
    }
    return *this;
}

Sequence Sequence::AppendCall(Callback<> callback) const {
    if (const auto sequence = AsSequence(Lock())) {
        sequence->Add(sequence->end(), MakeCall(std::move(callback)));
    }
    return *this;
}

Sequence Sequence::Join(const Tween& tween) const {
    if (const auto sequence = AsSequence(Lock())) {
        sequence->Add(sequence->lastStart(), tween.Lock());
    }
    return *this;
}

Sequence Sequence::Insert(float time, const Tween& tween) const {
    if (const auto sequence = AsSequence(Lock())) {
        // This also moves the place that a later `Join` uses.
        sequence->Add(time, tween.Lock());
    }
    return *this;
}

Sequence Sequence::InsertCall(float time, Callback<> callback) const {
    if (const auto sequence = AsSequence(Lock())) {
        sequence->Add(time, MakeCall(std::move(callback)));
    }
    return *this;
}

}  // namespace Platform
