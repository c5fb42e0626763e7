/*
 * Plays a message as an entrance, a pause and a fade-out that ends by deactivating the object.
 * Begin clears away the last message, the Push methods choose the entrance, and FadeOutAfter runs
 * the rest as a flow whose handle is kept in `_cts`. The tweens are built once on waking and
 * replayed for every message, so each must be reset before it is used again.
 */
#include "game/Scripts/Logic/Announcement/Announcement.h"

#include "platform/fields/Fields.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiGroup.h"
#include "platform/ui/UiTweens.h"

namespace Game {

using namespace Platform;

const Registration<Announcement> kRegistration;

void Announcement::Describe(Fields<Announcement>& fields) {
    fields.Add("_txtMain", &Announcement::_txtMain);
    fields.Add("_fadeInDuration", &Announcement::_fadeInDuration);
    fields.Add("_fadeInEase", &Announcement::_fadeInEase);
    fields.Add("_fadeOutDelay", &Announcement::_fadeOutDelay);
    fields.Add("_fadeOutDuration", &Announcement::_fadeOutDuration);
    fields.Add("_fadeOutEase", &Announcement::_fadeOutEase);
    fields.Add("_scaleDuration", &Announcement::_scaleDuration);
    fields.Add("_scaleEase", &Announcement::_scaleEase);
    fields.Add("_scaleValue", &Announcement::_scaleValue);
    fields.Method("PushMessageFadeIn", &Announcement::PushMessageFadeIn);
    fields.Method("PushMessageScale", &Announcement::PushMessageScale);
    fields.Method("PushMesseage", &Announcement::PushMesseage);
}

void Announcement::PushMessageFadeIn(std::string_view msg) {
    Begin(msg);
    _cts = FadeOutAfter(_tweenFadeIn).Forget();
}

void Announcement::PushMessageScale(std::string_view msg) {
    Begin(msg);
    // Begin has just restarted the fade-in; completing it makes the group fully visible at once,
    // so the pulse is seen from its first frame.
    _tweenFadeIn.Complete();
    _tweenScale.Restart();
    _cts = FadeOutAfter(_tweenScale).Forget();
}

void Announcement::PushMesseage(std::string_view msg) {
    Begin(msg);
    _tweenFadeIn.Complete();
    // An empty tween means there is no entrance to wait for, so the delay before the fade-out
    // begins right away.
    _cts = FadeOutAfter({}).Forget();
}

void Announcement::OnWake() {
    _uiGroup = GetComponent<UiGroup>();
    _tweenFadeOut = UiTweens::FadeGroup(_uiGroup, 0.f, _fadeOutDuration).StartingAt(1.f).Eased(_fadeOutEase);
    // Hiding hangs on the tween and not on the flow, so it happens whenever the fade-out runs to
    // its end.
    _tweenFadeOut.OnComplete({this, &Announcement::Hide});
    _tweenFadeIn = UiTweens::FadeGroup(_uiGroup, 1.f, _fadeInDuration).StartingAt(0.f).Eased(_fadeInEase);
    _tweenScale =
        Tweens::Scale(_txtMain->transform(), Vector3{_scaleValue}, _scaleDuration / 2.f).StartingAt(Vector3{1.f});
    _tweenScale.Eased(_scaleEase).Looped(2, LoopType::Yoyo);
    for (const Tween& tween : {_tweenFadeOut, _tweenFadeIn, _tweenScale}) {
        // Kept because later messages replay them, and paused so that none plays before a message
        // asks for it.
        tween.Kept().Pause();
    }
}

void Announcement::OnStart() {
    // A message pushed in the frame that made the banner is already showing.
    if (!_cts.isRunning()) {
        Hide();
    }
}

/// Stops whatever the last message was doing, and starts the fade-in.
void Announcement::Begin(std::string_view msg) {
    sceneObject()->SetActive(true);
    _txtMain->SetText(msg);
    _cts.Cancel();
    // Cancelling the flow is not enough: a fade-out still under way would work against the new
    // fade-in and hide the new message on completing.
    _tweenFadeOut.Pause();
    // Puts the text back to its starting scale of 1 in case a pulse was cut short.
    _tweenScale.Rewind();
    _tweenFadeIn.Restart();
}

Flow<> Announcement::FadeOutAfter(Tween entrance) {
    co_await entrance;
    co_await Seconds(_fadeOutDelay);
    // The tween is paused or finished at this point, so it has to be restarted before it can be
    // awaited.
    _tweenFadeOut.Restart();
    co_await _tweenFadeOut;
}

}  // namespace Game
