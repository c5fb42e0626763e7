#include "wendle/Runtime/Collect/WCollectItem.h"

#include "platform/fields/Fields.h"
#include "platform/ui/UiRect.h"
#include "wendle/Runtime/Collect/WCollectConfig.h"
#include "wendle/Runtime/Collect/WCollectDestination.h"
#include "wendle/Runtime/Components/FetchComponent.h"

namespace Wendle {

using namespace Platform;

const Registration<WCollectItem> kRegistration;

void WCollectItem::Construct(Ref<WCollectConfig> config, Ref<WCollectDestination> destination) {
    if (!destination) {
        Destroy(sceneObject());
        return;
    }
    _destination = destination;
    _sequence.Kill();
    _sequence = Tweens::NewSequence(this);
    for (const auto& step : config->steps()) {
        step->Apply(*this);
    }
    // Restarting puts it at its start now, so that it is not drawn for a frame where it is only going.
    _sequence.OnComplete({this, &WCollectItem::Arrive}).Restart();
}

Ref<UiRect> WCollectItem::uiRect() {
    return FetchComponent(*this, _uiRect);
}

void WCollectItem::Arrive() {
    if (_destination) {
        _destination->Return();
    }
    Destroy(sceneObject());
}

}  // namespace Wendle
