/*
 * Adds a value to the bare timeline: `Show` eases the time within a pass, adds the laps behind it,
 * and has the course turn that progress into a value for the setter. The start is read at the
 * first `Show`, after any delay, unless `SetStart` came before, and is then kept for later passes
 * and rewinds.
 */
#pragma once

#include <functional>
#include <optional>
#include <type_traits>

#include "platform/math/Color.h"
#include "platform/math/Vector.h"
#include "platform/tween/private/Timeline.h"

namespace Platform {

/// Takes one value of its owner along a course.
template <class T>
class PropertyTimeline final : public Timeline {
public:
    /// The value at some progress from a given start. Progress passes 1 in an overshoot and in an incremental loop.
    using Course = std::function<T(const T& start, float progress)>;

    PropertyTimeline(const Object* owner, float seconds, std::function<T()> get, std::function<void(const T&)> set,
                     Course course)
        : Timeline(owner, seconds), _get(std::move(get)), _set(std::move(set)), _course(std::move(course)) {}

    void SetStart(const T& start) { _start = start; }
    void SetSnapped(bool isSnapped) { _isSnapped = isSnapped; }

    // Before the first `Show` there is no start to go back to, so the property is left alone.
    void ShowStart(int lap) override {
        if (_start && isAlive()) {
            ShowProgress(static_cast<float>(lap));
        }
    }

private:
    void Show(double fraction, const Move& move) override {
        if (!_start) {
            _start = _get();
        }
        // Two laps behind and an eased 0.5 make 2.5, which takes a straight course from 0 to 10 to
        // 25.
        ShowProgress(static_cast<float>(move.lap) + Evaluate(settings.ease, static_cast<float>(fraction)));
    }

    void ShowProgress(float progress) {
        const T value = _course(*_start, progress);
        // Only the value handed over is rounded; the start stays exact, so no error builds up.
        _set(_isSnapped ? Rounded(value) : value);
    }

    static T Rounded(T value) {
        if constexpr (std::is_same_v<T, float>) {
            value = std::round(value);
        } else if constexpr (!std::is_same_v<T, Color>) {
            for (int axis = 0; axis < T::length(); ++axis) {
                value[axis] = std::round(value[axis]);
            }
        }
        return value;
    }

    std::function<T()> _get;
    std::function<void(const T&)> _set;
    Course _course;
    std::optional<T> _start;
    bool _isSnapped = false;
};

}  // namespace Platform
