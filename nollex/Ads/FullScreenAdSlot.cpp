/*
 * Takes one ad at a time through loading, showing and replacement. A load result either stores the
 * ad and listens to it or leads to a delayed retry, and a close is reported after a short wait,
 * followed by the next load.
 */
#include "nollex/Ads/FullScreenAdSlot.h"

#include "nollex/Ads/OnMainThread.h"
#include "platform/services/Services.h"
#include "platform/tween/Tweens.h"

namespace Nollex {

using namespace Platform;

FullScreenAdSlot::FullScreenAdSlot(AdFormat format, std::string unit, Reports reports)
    : _format(format), _unit(std::move(unit)), _reports(std::move(reports)) {}

void FullScreenAdSlot::Load() {
    if (_unit.empty()) {
        return;
    }
    // Dropped before the request, so `isReady` is false until the new ad arrives.
    _ad.reset();
    Services::current().ads->Load(_format, _unit, OnMainThread(Ref(this), &FullScreenAdSlot::OnLoadResult));
}

bool FullScreenAdSlot::TryShow() {
    if (!isReady()) {
        return false;
    }
    _ad->Show();
    return true;
}

void FullScreenAdSlot::OnLoadResult(std::shared_ptr<IFullScreenAd> ad) {
    if (!ad) {
        ++_failedLoads;
        Tweens::After(kAnswerDelay, {this, &FullScreenAdSlot::ScheduleRetry}).Unscaled();
        return;
    }
    _failedLoads = 0;
    _retryTween.Kill();
    _ad = std::move(ad);
    _ad->Listen({.impression = OnMainThread(Ref(this), &FullScreenAdSlot::OnImpression),
                 .paid = _reports.paid,
                 .closed = OnMainThread(Ref(this), &FullScreenAdSlot::OnClosed),
                 .failedToShow = OnMainThread(Ref(this), &FullScreenAdSlot::OnShowFailed)});
}

void FullScreenAdSlot::ScheduleRetry() {
    // The first failure waits 5 seconds and the second 10; at the third, 3 < 3 fails and nothing
    // is scheduled.
    if (_failedLoads < s_reloadMaxAttemp) {
        _retryTween.Kill();
        _retryTween = Tweens::After(s_reloadInterval * _failedLoads, {this, &FullScreenAdSlot::Load}).Unscaled();
    }
}

void FullScreenAdSlot::OnClosed() {
    // A repeated close within the delay restarts it, so the callback still runs once.
    _closeTween.Kill();
    _closeTween = Tweens::After(s_adsCloseCallbackDelay, {this, &FullScreenAdSlot::OnCloseDelayOver}).Unscaled();
}

void FullScreenAdSlot::OnCloseDelayOver() {
    _reports.closed();
    Load();
}

}  // namespace Nollex
