/*
 * Shows short messages on a pooled label that pops up, rises and fades out. Push picks the pool
 * slot, creates the toast when the slot is empty, and activates it before Show sets the text and
 * restarts the animation. The sequence is built once and kept; its last step deactivates the
 * object, which is why Push has to activate it each time.
 */
#include "game/Scripts/Logic/UI/UINotificationText.h"

#include <array>

#include "game/Scripts/Factory/FactoryTemplate.h"
#include "platform/fields/Fields.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiGroup.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiTweens.h"
#include "wendle/Runtime/Extensions/ExtensionsUiRect.h"
#include "wendle/Runtime/Views/ViewContainer.h"

namespace Game {

using namespace Platform;
using namespace Wendle;

namespace {

const Registration<UINotificationText> kRegistration;

/// The toasts, used in turn. With one, a new notice replaces the old.
struct Toasts {
    std::array<Ref<UINotificationText>, 1> _pool;
    size_t _poolIndex = 0;
};

}  // namespace

void UINotificationText::Describe(Fields<UINotificationText>& fields) {
    fields.Add("_txtMain", &UINotificationText::_txtMain);
    fields.Add("_fadeInDuration", &UINotificationText::_fadeInDuration);
    fields.Add("_scaleDuration", &UINotificationText::_scaleDuration);
    fields.Add("_scaleEase", &UINotificationText::_scaleEase);
    fields.Add("_anchorY", &UINotificationText::_anchorY);
    fields.Add("_moveDuration", &UINotificationText::_moveDuration);
    fields.Add("_moveEase", &UINotificationText::_moveEase);
    fields.Add("_fadeOutDelay", &UINotificationText::_fadeOutDelay);
    fields.Add("_fadeOutDuration", &UINotificationText::_fadeOutDuration);
}

void UINotificationText::Push(std::string msg) {
    const Ref<ViewContainer> container = ViewContainer::instance();
    if (!container) {
        return;  // The game is quitting.
    }
    Toasts& toasts = RunState<Toasts>::Get();
    Ref<UINotificationText>& toast = toasts._pool[toasts._poolIndex++ % toasts._pool.size()];
    if (!toast) {
        toast = Instantiate<UINotificationText>(FactoryTemplate::uiNotificationText(), container->transform());
    }
    toast->transform()->SetAsLastSibling();
    toast->sceneObject()->SetActive(true);
    toast->Show(std::move(msg));
}

void UINotificationText::Show(std::string msg) {
    _txtMain->SetText(std::move(msg));
    if (!_sequence.isAlive()) {
        ConstructSequence();
    }
    // A notice still on screen also begins again from the start, with the new text.
    _sequence.Restart();
}

void UINotificationText::ConstructSequence() {
    const Ref<UiRect> panel = transform()->child(0)->GetComponent<UiRect>();
    // Here x is the start and y the end: a root 1000 high gives 700 and 750. They are worked out
    // once, so a later change of height does not reach a sequence that is still alive.
    const Vector2 heights = GetComponent<UiRect>()->height() * _anchorY;
    // The move below names only its target, so the panel has to be at its start first.
    ExtensionsUiRect::SetAnchoredPositionY(*panel, heights.x);

    _sequence = Tweens::NewSequence(this);
    // Scale, fade and move run together. By default the longest takes 0.4 seconds, then come 0.5
    // of waiting and 0.9 of fading, 1.8 in all.
    _sequence.Append(Tweens::Scale(panel->transform(), Vector3{1.f}, _scaleDuration).From({}).Eased(_scaleEase))
        .Join(FadeUiGroup(0.f, 1.f, _fadeInDuration))
        .Join(UiTweens::MoveAnchored(panel, {panel->anchoredPosition().x, heights.y}, _moveDuration).Eased(_moveEase))
        .AppendWait(_fadeOutDelay)
        .Append(FadeUiGroup(1.f, 0.f, _fadeOutDuration))
        .AppendCall({this, [this] { sceneObject()->SetActive(false); }});
    // Kept lets Show restart the sequence after it has finished.
    _sequence.Unscaled().Kept();
}

Tween UINotificationText::FadeUiGroup(float from, float to, float seconds) const {
    // The start is fixed, so a replay does not depend on the opacity the last run left.
    return UiTweens::FadeGroup(GetComponent<UiGroup>(), to, seconds).StartingAt(from);
}

}  // namespace Game
