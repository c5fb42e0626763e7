/*
 * Runs one fill tween forwards or backwards as characters enter and leave, and raises the confirm
 * event when it completes.
 */
#include "game/Scripts/Logic/Shop/ShopStandPurchase.h"

#include "platform/fields/Fields.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiTweens.h"

namespace Game {

using namespace Platform;

const Registration<ShopStandPurchase> kRegistration;

void ShopStandPurchase::Describe(Fields<ShopStandPurchase>& fields) {
    fields.Add("_imgConfirmProgress", &ShopStandPurchase::_imgConfirmProgress);
    fields.Add("_confirmDuration", &ShopStandPurchase::_confirmDuration);
}

void ShopStandPurchase::OnStart() {
    _imgConfirmProgress->SetFill(0.f);
}

const Tween& ShopStandPurchase::FillTween() {
    // The tween is built on first use and kept, so leaving reverses the same one from where it
    // stands. With 1.5 seconds, stepping off after 0.6 leaves the fill at 0.4, which takes 0.6
    // seconds to drain. The completion handler is added only on creation, so repeated visits do
    // not stack it.
    if (!_tween.isAlive()) {
        _tween = UiTweens::Fill(_imgConfirmProgress, 1.f, _confirmDuration).From(0.f).Eased(Ease::Linear).Kept();
        _tween.OnComplete({this, [this] { eventConfirm.Raise(); }});
    }
    return _tween;
}

}  // namespace Game
