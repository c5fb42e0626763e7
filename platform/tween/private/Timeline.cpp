/*
 * Moves a playhead over a stretch of passes and raises events on the way. `Advance` serves the
 * delay and passes the rest of the step to `Travel`, which sets the new state, crosses the passes
 * between and shows the last one. Callbacks may turn, rewind or kill the timeline in the middle of
 * this, so each move carries the revision it began with and stops once that is out of date.
 */
#include "platform/tween/private/Timeline.h"

#include <algorithm>

#include "platform/core/Log.h"

namespace Platform {

Timeline::Timeline(const Object* owner, double seconds) : _passSeconds(std::max(0., seconds)), _owner(owner) {}

template <class Action>
void Timeline::Guarded(Action action) {
    if (!RunGuarded(_owner.get(), action)) {
        Kill();
    }
}

void Timeline::Play(bool isForward) {
    if (_isNested) {
        return;
    }
    // Only a real turn overtakes a move under way; asking for the present direction does not.
    if (isForward != _isForward) {
        _isForward = isForward;
        ++_revision;
    }
    _isPlaying = isForward ? !isAtEnd() : !isAtStart();
}

void Timeline::Pause() {
    _isPlaying = false;
}

void Timeline::Rewind() {
    if (_isNested) {
        return;
    }
    ++_revision;
    _isPlaying = false;
    _isForward = true;
    _waited = 0.;
    Guarded([this] { ReturnToStart(0); });
}

void Timeline::Complete() {
    if (_isNested || isAtEnd() || passes() == kEndlessPasses) {
        return;
    }
    _waited = settings.delay;
    // The new revision also overtakes a move that this call came from. A silent jump raises
    // nothing, hence the `Raise` below.
    const Move jump{.root = this, .revision = ++_revision, .isForward = true, .isSilent = true, .lap = 0};
    Guarded([&] {
        Travel(totalSeconds(), jump);
        if (!jump.isOvertaken()) {
            eventComplete.Raise();
        }
    });
    DieIfDone();
}

void Timeline::Kill() {
    _isKilled = true;
    _isPlaying = false;
}

void Timeline::Advance(float seconds) {
    double step = static_cast<double>(seconds) * settings.timeScale;
    // A timeline of no length may finish even on a step of zero.
    if (!_isPlaying || !(step > 0. || totalSeconds() == 0.)) {
        return;
    }
    // What the delay leaves of a step is played at once: with 0.1 seconds still to wait, a step of
    // 0.25 travels 0.15. Playing backward skips the delay.
    if (_isForward && _waited < settings.delay) {
        const double wait = std::min(step, settings.delay - _waited);
        _waited += wait;
        step -= wait;
        if (_waited < settings.delay - kSlack) {
            return;
        }
    }
    const Move move{.root = this, .revision = _revision, .isForward = _isForward, .isSilent = false, .lap = 0};
    Guarded([&] { Travel(_isForward ? _elapsed + step : _elapsed - step, move); });
    DieIfDone();
}

void Timeline::DieIfDone() {
    // A completion callback that played it backward has set `_isPlaying` again, which keeps it
    // alive.
    if (isAtEnd() && !_isPlaying && !settings.isKept) {
        Kill();
    }
}

void Timeline::Reuse(const Object* owner, double seconds) {
    settings = {};
    // Cleared rather than made anew, so that each keeps the room it had.
    eventComplete.Clear();
    eventPassEnd.Clear();
    eventUpdate.Clear();
    _passSeconds = std::max(0., seconds);
    _owner = owner;
    _elapsed = 0.;
    _waited = 0.;
    _pass = 0;
    // Counted on rather than reset, so that a move from its former life cannot match.
    ++_revision;
    _place = Place::Start;
    _isPlaying = true;
    _isForward = true;
    _isNested = false;
    _isKilled = false;
    ++_generation;
}

void Timeline::Nest() {
    _isNested = true;
    _isPlaying = false;
}

void Timeline::ReturnToStart(int lap) {
    _elapsed = 0.;
    _pass = 0;
    _place = Place::Start;
    ShowStart(lap);
}

void Timeline::Travel(double to, const Move& move) {
    const bool arrives = move.isForward ? to >= totalSeconds() - kSlack : to <= kSlack;
    int pass = move.isForward ? passes() - 1 : 0;
    double fraction = move.isForward ? 1. : 0.;
    if (arrives) {
        _elapsed = fraction * totalSeconds();
        _place = move.isForward ? Place::End : Place::Start;
        // Stopped before any callback runs, so that one may start it again.
        _isPlaying = false;
    } else {
        _elapsed = std::clamp(to, 0., totalSeconds());
        _place = Place::Between;
        // A pass too short to measure counts as empty: a frame would otherwise cross millions of them.
        const double inPasses = _passSeconds > kSlack ? _elapsed / _passSeconds : 0.;
        // Three passes of 1 second at 2.25 give pass 2 and fraction 0.25. Going backward from the
        // very end gives 3, held to pass 2 with fraction 1.
        pass = std::min(static_cast<int>(inPasses), passes() - 1);
        fraction = inPasses - pass;
    }
    if (!CrossPassesUntil(pass, move)) {
        return;
    }
    ShowPass(fraction, move);

    const auto raise = [&](const Event<>& event) {
        if (!move.isSilent && !move.isOvertaken()) {
            event.Raise();
        }
    };
    raise(eventUpdate);
    if (arrives) {
        raise(eventPassEnd);
        if (move.isForward) {
            raise(eventComplete);
        }
    }
}

/// False when a callback on the way has overtaken the move.
bool Timeline::CrossPassesUntil(int pass, const Move& move) {
    // Each pass left behind is shown at its far end and reported, so a long frame skips no pass
    // end. A silent move goes to the target pass in one go.
    while (_pass != pass) {
        Move crossing = move;
        crossing.isForward = _pass < pass;
        ShowPass(crossing.isForward ? 1. : 0., crossing);
        if (!move.isSilent && !move.isOvertaken()) {
            eventPassEnd.Raise();
        }
        if (move.isOvertaken()) {
            return false;
        }
        _pass = move.isSilent ? pass : _pass + (crossing.isForward ? 1 : -1);
        // Yoyo carries on from where the last pass ended. Otherwise the playhead jumps to the
        // other end of the new pass, shown as a silent move the opposite way.
        if (settings.loopType != LoopType::Yoyo) {
            crossing.isSilent = true;
            crossing.isForward = !crossing.isForward;
            ShowPass(crossing.isForward ? 1. : 0., crossing);
        }
    }
    return true;
}

void Timeline::ShowPass(double fraction, Move move) {
    // Odd passes of a yoyo run mirrored: a fraction of 0.25 is shown as 0.75, with the direction
    // turned too.
    if (settings.loopType == LoopType::Yoyo && _pass % 2 == 1) {
        fraction = 1. - fraction;
        move.isForward = !move.isForward;
    } else if (settings.loopType == LoopType::Incremental) {
        // Added to the laps handed down, so that an outer timeline's laps count as well.
        move.lap += _pass;
    }
    if (isAlive()) {
        Show(fraction, move);
    }
}

}  // namespace Platform
