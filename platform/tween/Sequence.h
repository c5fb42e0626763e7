#pragma once

#include "platform/tween/Tween.h"

namespace Platform {

/// Tweens, waits and calls laid out in time and played as one tween.
///
///     _sequence = Tweens::NewSequence(this);
///     _sequence.Append(rise).Join(fadeIn).AppendWait(0.5f).Append(fadeOut).AppendCall({this, &Toast::Hide});
///     _sequence.Unscaled().Kept();
///
/// A tween that goes in keeps its ease, loops, delay and callbacks, and takes its clock from the sequence. One whose
/// target is destroyed drops out, and the rest play on.
class Sequence : public Tween {
public:
    Sequence() = default;

    /// After everything so far.
    Sequence Append(const Tween& tween) const;
    Sequence AppendWait(float seconds) const;

    /// A call is made whenever playing passes it, in either direction; a jump skips it.
    Sequence AppendCall(Callback<> callback) const;

    /// At the same time as the last one added.
    Sequence Join(const Tween& tween) const;

    /// At a time in seconds from the start.
    Sequence Insert(float time, const Tween& tween) const;
    Sequence InsertCall(float time, Callback<> callback) const;

private:
    friend class Tweens;

    explicit Sequence(const Object* owner);
};

}  // namespace Platform
