#pragma once

#include <limits>

#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/tween/Tween.h"

namespace Platform {

/// What a `Tween` handle points at: a stretch of time, played in passes. As it stands it is a wait; a subclass shows
/// something along the way. Whoever calls it holds a share of it for the length of the call.
class Timeline {
public:
    static constexpr int kEndlessPasses = std::numeric_limits<int>::max();

    struct Settings {
        Ease ease = kDefaultEase;
        int passes = 1;
        LoopType loopType = LoopType::Restart;
        UpdateMode updateMode = UpdateMode::Frame;
        float delay = 0.f;
        float timeScale = 1.f;
        bool isUnscaled = false;
        bool isKept = false;
    };

    /// One move of the playhead, handed down from the outermost timeline to those inside it.
    struct Move {
        const Timeline* root;
        unsigned revision;
        bool isForward;
        bool isSilent;  ///< A jump: nothing is called on the way.
        int lap;        ///< Incremental passes that lie behind.

        /// A callback has killed, turned or moved the root, so the rest of this move is out of date.
        bool isOvertaken() const { return root->_revision != revision || !root->isAlive(); }
    };

    /// Without an owner it lasts until it ends or is killed.
    Timeline(const Object* owner, double seconds);
    virtual ~Timeline() = default;

    bool isAlive() const { return !_isKilled && !_owner.lifetime().hasEnded(); }

    /// Counts the times it has been reused, so that a handle to what it was before reads as dead.
    unsigned generation() const { return _generation; }

    /// A plain wait made by `Tweens::After`, which the runner may keep once it has died and make again.
    bool isReusable() const { return _isReusable; }
    bool isPlaying() const { return _isPlaying; }
    bool isForward() const { return _isForward; }
    bool isNested() const { return _isNested; }
    bool isAtStart() const { return _place == Place::Start; }
    bool isAtEnd() const { return _place == Place::End; }
    double elapsed() const { return _elapsed; }
    double totalSeconds() const { return _passSeconds * passes(); }

    void Play(bool isForward);
    void Pause();
    void Rewind();
    void Complete();
    void Advance(float seconds);
    virtual void Kill();

    /// Makes a dead wait new again, with no callbacks, for another owner and length. Only what `isReusable`.
    void Reuse(const Object* owner, double seconds);
    void MarkReusable() { _isReusable = true; }

    /// Hands it over to a sequence, which from then on drives it with the two calls below.
    void Nest();
    void Travel(double to, const Move& move);
    void ReturnToStart(int lap);

    /// Shows the start again, if it is known yet.
    virtual void ShowStart(int /*lap*/) {}

    Settings settings;
    Event<> eventComplete;
    Event<> eventPassEnd;
    Event<> eventUpdate;

protected:
    /// Sums of frame lengths fall a hair short of round numbers; a tween does not take a frame more for that.
    static constexpr double kSlack = 1e-5;

    /// Shows one pass at a fraction of its time, before the ease.
    virtual void Show(double /*fraction*/, const Move& /*move*/) {}

    double _passSeconds;

private:
    enum class Place { Start, Between, End };

    int passes() const { return _passSeconds > 0. ? settings.passes : 1; }
    bool CrossPassesUntil(int pass, const Move& move);
    void ShowPass(double fraction, Move move);
    void DieIfDone();

    template <class Action>
    void Guarded(Action action);

    Ref<const Object> _owner;
    double _elapsed = 0.;
    double _waited = 0.;  ///< Seconds of the delay.
    int _pass = 0;
    unsigned _revision = 0;
    Place _place = Place::Start;
    bool _isPlaying = true;
    bool _isForward = true;
    bool _isNested = false;
    bool _isKilled = false;
    bool _isReusable = false;
    unsigned _generation = 0;
};

/// Hands a new timeline to the frame loop, which owns it from then on.
std::shared_ptr<Timeline> Launch(std::shared_ptr<Timeline> timeline);

/// Launches a plain wait, made from one that has died where there is one, so that it asks for no memory.
std::shared_ptr<Timeline> LaunchWait(const Object* owner, double seconds);

}  // namespace Platform
