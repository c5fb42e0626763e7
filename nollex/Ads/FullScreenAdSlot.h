#pragma once

#include "platform/services/AdNetwork.h"
#include "platform/tween/Tween.h"

namespace Nollex {

/// Keeps one ad of one full-screen format ready, and loads the next when it has closed. Three failed loads in a row, or
/// one failed show, leave it empty for the rest of the run.
class FullScreenAdSlot : public Platform::Object {
public:
    /// Seconds between an answer from a service thread and the step that follows it.
    static constexpr float kAnswerDelay = 0.1f;

    /// What a showing leads to. It ends in one call of `closed` or of `showFailed`, in a later frame.
    struct Reports {
        Platform::Callback<> closed;  ///< A moment after the ad has gone.
        Platform::Callback<> showFailed;
        Platform::Callback<> impression;
        Platform::AdHandler<const Platform::AdValue&> paid;  ///< On the network's thread.
    };

    /// With an empty `unit` it never loads.
    FullScreenAdSlot(Platform::AdFormat format, std::string unit, Reports reports);

    void Load();
    bool isReady() const { return _ad && _ad->canShow(); }

    /// False, and nothing is reported, when no ad is ready.
    bool TryShow();

private:
    // Unscaled seconds, since ads also show while the game stands still.
    static constexpr float s_adsCloseCallbackDelay = 0.2f;
    static constexpr float s_reloadInterval = 5.f;  ///< Times the number of failures in a row.
    static constexpr int s_reloadMaxAttemp = 3;

    void OnLoadResult(std::shared_ptr<Platform::IFullScreenAd> ad);
    void ScheduleRetry();
    void OnImpression() { _reports.impression(); }
    void OnClosed();
    void OnCloseDelayOver();
    void OnShowFailed() { _reports.showFailed(); }

    Platform::AdFormat _format;
    std::string _unit;
    Reports _reports;

    std::shared_ptr<Platform::IFullScreenAd> _ad;
    Platform::Tween _retryTween;
    Platform::Tween _closeTween;
    int _failedLoads = 0;  ///< In a row.
};

}  // namespace Nollex
