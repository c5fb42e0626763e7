/*
 * Keeps a position per physics step for each mover and searches that history for the period after
 * which it repeats. `Watch` extends the tracks and, at each survey, looks for periods and new
 * movers; `LastRound` then hands out the latest full round.
 */
#include "tools/playtest/autoplay/Timetable.h"

#include <algorithm>
#include <utility>

#include "platform/core/Clock.h"
#include "platform/motor/Mover.h"
#include "tools/playtest/autoplay/Sight.h"

namespace Playtest {

using namespace Platform;

namespace {

constexpr int64_t kStepsBetweenSurveys = 50;
constexpr size_t kStepsCompared = 100;  ///< Longer than any platform rests.
constexpr size_t kShortestPeriod = 50;
constexpr size_t kLongestPeriod = 1500;
// The furthest apart that two positions one period apart may lie.
constexpr float kTolerance = 0.08f;

}  // namespace

void Timetable::Watch(const Sight& sight) {
    const int64_t step = sight.step();
    const int64_t before = std::exchange(_step, step);
    const bool surveys = before < 0 || step / kStepsBetweenSurveys != before / kStepsBetweenSurveys;
    // Comes first, since the loop below reaches through each `mover`.
    std::erase_if(_tracks, [](const Track& track) { return !track.mover; });
    for (Track& track : _tracks) {
        const Vector3 last = track.positions.back();
        // One that was out of sight, being switched off, stood still.
        const Sight::Thing* thing = sight.CarrierOf(*track.mover->transform());
        // `CarrierOf` may return an ancestor, whose position is not this mover's.
        const Vector3 seen = thing && thing->transform == track.mover->transform() ? thing->step.position : last;
        // Fills in steps that no frame showed: from x = 0 at step 10 to x = 3 at step 13 it adds
        // 1, 2 and 3. With no new step it adds nothing.
        for (int64_t missed = 1; missed <= step - before; ++missed) {
            const float share = static_cast<float>(missed) / static_cast<float>(step - before);
            track.positions.push_back(Lerp(last, seen, share));
        }
        if (surveys && track.period == 0) {
            track.period = FindPeriod(track.positions);
        }
    }
    if (surveys) {
        for (const Sight::Thing& thing : sight.things()) {
            if (thing.mover && std::ranges::find(_tracks, thing.mover, &Track::mover) == _tracks.end()) {
                // Added after the loop, so a new track starts with exactly one position for this
                // step.
                _tracks.push_back({thing.mover, {thing.step.position}});
            }
        }
    }
}

// One more than the period, so both ends of the round are included: 201 positions for a period of
// 200. `FindPeriod` accepts no period longer than the history.
std::span<const Vector3> Timetable::LastRound(const Mover& mover) const {
    for (const Track& track : _tracks) {
        if (track.mover == &mover && track.period > 0) {
            return std::span(track.positions).last(track.period + 1);
        }
    }
    return {};
}

// Tries periods from short to long and returns the first low point of the error. If 299, 300 and
// 301 steps give 0.03, 0 and 0.03, it returns 300. A mover that stands still gets the shortest
// period.
size_t Timetable::FindPeriod(const std::vector<Vector3>& positions) {
    size_t best = 0;
    float leastError = kTolerance;
    for (size_t period = kShortestPeriod; period < kLongestPeriod && period + kStepsCompared < positions.size();
         ++period) {
        float error = 0.f;
        for (size_t back = 1; back <= kStepsCompared && error < leastError; ++back) {
            const size_t index = positions.size() - back;
            error = std::fmax(error, Distance(positions[index], positions[index - period]));
        }
        if (error < leastError) {
            leastError = error;
            best = period;
        } else if (best > 0) {
            return best;
        }
    }
    // Also reached while the error is still falling at the last period tried; a later survey tries
    // again with more positions.
    return 0;
}

}  // namespace Playtest
