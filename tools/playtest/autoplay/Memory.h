#pragma once

#include <deque>

#include "platform/core/Clock.h"

namespace Playtest {

/// A picture of something for each frame of the last moments, and the one taken a reaction time ago: what has reached
/// a person who reacts that late. With a reaction of 0 it is the picture of this very frame.
///
///     Memory<Vector3> ball(reaction);
///     ball.Keep(ballPosition);                    // every frame, before deciding anything
///     if (const Vector3* seen = ball.Recall()) {  // none until a picture is old enough
///         ...
///     }
template <class Picture>
class Memory {
public:
    explicit Memory(double reaction) : _reaction(reaction) {}

    double reaction() const { return _reaction; }

    void Keep(Picture picture) {
        const double now = Platform::Clock::unscaledTime();
        _pictures.push_back({now, std::move(picture)});
        while (_pictures.size() > 1 && _pictures[1].time <= now - _reaction + kSlack) {
            _pictures.pop_front();
        }
    }

    /// The newest picture that is at least a reaction time old; null while there is none.
    const Picture* Recall() const {
        const double now = Platform::Clock::unscaledTime();
        return _pictures.empty() || _pictures.front().time > now - _reaction + kSlack ? nullptr
                                                                                      : &_pictures.front().picture;
    }

private:
    static constexpr double kSlack = 1e-6;  ///< Seconds: frame times are sums of fractions, and not exact.

    struct Taken {
        double time;  ///< Unscaled: a slowed game leaves a person no quicker.
        Picture picture;
    };

    double _reaction;  ///< Seconds.
    std::deque<Taken> _pictures;
};

}  // namespace Playtest
