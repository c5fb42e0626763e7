/*
 * Lowers the picture quality one step when slow frames pile up, and raises it after a long enough
 * run of easy ones.
 */
#include "platform/host/QualityGovernor.h"

#include <algorithm>

namespace Platform {
namespace {

constexpr float kEasyLoad = 0.55f;
constexpr float kLoadWorthBlurring = 1.4f;  ///< Fewer pixels look worse than a few frames less.
constexpr int kSlowFramesBorne = 30;
constexpr int kLongestPatience = 7200;

}  // namespace

void QualityGovernor::NoteFrame(float load) {
    // A load of 1.2 is slow at Smooth but borne at the lower qualities.
    const bool isSlow = load > (_quality == PictureQuality::Smooth ? 1.f : kLoadWorthBlurring);
    // 40 slow frames and 10 others, mixed so that the count never hits zero, reach the 30 that
    // force a step down.
    _slowFrames = std::max(0, _slowFrames + (isSlow ? 1 : -1));
    _easyFramesInARow = load < kEasyLoad ? _easyFramesInARow + 1 : 0;

    const int step = _slowFrames >= kSlowFramesBorne ? -1 : _easyFramesInARow >= _patience ? 1 : 0;
    if (step != 0) {
        _quality =
            std::clamp(static_cast<PictureQuality>(static_cast<int>(_quality) + step), PictureQuality::Coarse, _best);
        // Grows from 60 to 120, 240 and so on; the seventh step down would give 7680 and is capped
        // at 7200.
        _patience = step < 0 ? std::min(2 * _patience, kLongestPatience) : _patience;
        _slowFrames = 0;
        _easyFramesInARow = 0;
    }
}

}  // namespace Platform
