/*
 * Keeps a sliding window of unscaled frame lengths, and derives the frame rate, the slowest frame
 * and the bars from it. The number of bar images found in `OnWake` sets how many frames the window
 * holds. The page reads its figures from the same window as the overlay.
 */
#include "platform/debug/PerformanceOverlay.h"

#include <fmt/core.h>

#include <algorithm>
#include <numeric>

#include "platform/core/Clock.h"
#include "platform/fields/Fields.h"
#include "platform/render/Painter.h"
#include "platform/scene/World.h"
#include "platform/tween/TweenRunner.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace Platform {

const Registration<PerformanceOverlay> kRegistration;

void PerformanceOverlay::Describe(Fields<PerformanceOverlay>& fields) {
    fields.Add("_summary", &PerformanceOverlay::_summary);
    fields.Add("_graph", &PerformanceOverlay::_graph);
    fields.Add("_fullBarSeconds", &PerformanceOverlay::_fullBarSeconds);
}

float PerformanceOverlay::framesPerSecond() const {
    // Frames over total time, not a mean of rates: 0.01 s and 0.03 s give 2 / 0.04 = 50. An empty
    // window, or one of zero lengths, gives 0.
    const float seconds = std::accumulate(_frameSeconds.begin(), _frameSeconds.end(), 0.f);
    return seconds > 0.f ? static_cast<float>(_frameSeconds.size()) / seconds : 0.f;
}

float PerformanceOverlay::slowestMilliseconds() const {
    return _frameSeconds.empty() ? 0.f : 1000.f * std::ranges::max(_frameSeconds);
}

void PerformanceOverlay::OnWake() {
    _bars = _graph->GetComponentsInChildren<Image>();
}

void PerformanceOverlay::OnFrame() {
    _frameSeconds.push_back(Clock::unscaledDeltaTime());
    // One length is added per call, so dropping one is enough. It also keeps every index in the
    // loop below within `_bars`.
    if (_frameSeconds.size() > _bars.size()) {
        _frameSeconds.erase(_frameSeconds.begin());
    }
    // Checked only after the sample is stored, so the page's figures do not depend on the overlay
    // being shown.
    if (!isShown()) {
        return;
    }
    for (size_t index = 0; index < _frameSeconds.size(); ++index) {
        _bars[index]->SetFill(_frameSeconds[index] / _fullBarSeconds);
    }
    const DrawStats& drawn = LastPicture::current().stats;
    _summary->SetText(fmt::format("{:.0f} FPS, slowest {:.1f} ms\nCalls {}, triangles {}", framesPerSecond(),
                                  slowestMilliseconds(), drawn.drawCalls, drawn.triangles));
}

void PerformanceOverlayPage::Initialize() {
    AddSwitch(
        "Show Overlay", [this] { return _overlay->isShown(); }, [this](bool isOn) { _overlay->SetShown(isOn); });
    AddValue("Frames a second", [this] { return _overlay->framesPerSecond(); });
    AddValue("Slowest frame (ms)", [this] { return _overlay->slowestMilliseconds(); });
    AddValue("Objects", World::objectCount);
    AddValue("Tweens", TweenRunner::liveCount);
    AddValue("Flows", Flows::count);
}

}  // namespace Platform
