/*
 * Builds a single sequence at start that waits, runs the number and the ring down together and
 * then closes the view. Stopping it drops the closing as well.
 */
#include "game/Scripts/Logic/Ascendo/Ascendo_Revive_Countdown.h"

#include "platform/fields/Fields.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiTweens.h"
#include "wendle/Runtime/Views/View.h"

namespace Game {

using namespace Platform;
using namespace Wendle;

const Registration<Ascendo_Revive_Countdown> kRegistration;

void Ascendo_Revive_Countdown::Describe(Fields<Ascendo_Revive_Countdown>& fields) {
    fields.Add("_txtCountdown", &Ascendo_Revive_Countdown::_txtCountdown);
    fields.Add("_imgCountdown", &Ascendo_Revive_Countdown::_imgCountdown);
    fields.Add("_delay", &Ascendo_Revive_Countdown::_delay);
    fields.Add("_duration", &Ascendo_Revive_Countdown::_duration);
}

void Ascendo_Revive_Countdown::OnStart() {
    const auto seconds = static_cast<float>(_duration);
    _view = GetComponent<View>();
    Stop();
    // The full ring and the full number are set by hand because the tweens do not touch them until
    // _delay has passed.
    _imgCountdown->SetFill(1.f);
    ShowCount(seconds);
    // Ascendo_Revive sets the time scale to 0, so on scaled time this would never advance. The
    // duration is both the first value and the length, so the count falls by one each second.
    _tween =
        Tweens::NewSequence(this)
            .AppendWait(_delay)
            .Append(
                Tweens::Value(seconds, 0.f, seconds, {this, &Ascendo_Revive_Countdown::ShowCount}).Eased(Ease::Linear))
            .Join(UiTweens::Fill(_imgCountdown, 0.f, seconds).Eased(Ease::Linear))
            .AppendCall({_view.get(), &View::Close})
            .Unscaled();
}

void Ascendo_Revive_Countdown::ShowCount(float seconds) {
    // Rounded up, so that 0 appears only at the very end: 4.2 shows 5, and 0.3 still shows 1.
    _txtCountdown->SetText(std::to_string(static_cast<int>(std::ceil(seconds))));
}

}  // namespace Game
