/*
 * Takes each frame's time off a running countdown, stops it at its end value and writes the
 * seconds to whichever labels are set. StartCountDown only stores values; OnFrame does the rest,
 * and runs the finish callback before the labels get the final value.
 */
#include "nollex/UI/TextCountDown.h"

#include "platform/core/Clock.h"
#include "platform/fields/Fields.h"
#include "platform/ui/Label.h"

namespace Nollex {

using namespace Platform;

const Registration<TextCountDown> kRegistration;

void TextCountDown::Describe(Fields<TextCountDown>& fields) {
    fields.Add("textTarget", &TextCountDown::textTarget);
    fields.Add("textMeshTarget", &TextCountDown::textMeshTarget);
    fields.Show("time", &TextCountDown::time);
    fields.Show("from", &TextCountDown::from);
    fields.Show("to", &TextCountDown::to);
}

void TextCountDown::StartCountDown(float start, float end, Callback<> onFinish) {
    actionFinish = std::move(onFinish);
    from = start;
    to = end;
    time = start;
    running = true;
}

void TextCountDown::OnFrame() {
    if (!running) {
        return;
    }
    time -= Clock::deltaTime();
    if (time < to) {
        time = to;
        std::exchange(actionFinish, {})();
        running = false;
    }
    for (const Ref<Label>& label : {textTarget, textMeshTarget}) {
        if (label) {
            // The cast drops the fraction, so a countdown from 3 to 0 shows 2 as soon as any time
            // has passed, and 0 throughout its last second.
            label->SetText(std::to_string(static_cast<int>(time)));
        }
    }
}

}  // namespace Nollex
