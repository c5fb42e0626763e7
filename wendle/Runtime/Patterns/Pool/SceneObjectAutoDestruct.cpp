/*
 * Starts a timer at each enable and, when it runs out, destroys the object or switches it off.
 * Disabling the component raises its event and then stops the timer that was pending.
 */
#include "wendle/Runtime/Patterns/Pool/SceneObjectAutoDestruct.h"

#include "platform/fields/Fields.h"
#include "platform/tween/Tweens.h"

namespace Wendle {

using namespace Platform;

const Registration<SceneObjectAutoDestruct> kRegistration;

void SceneObjectAutoDestruct::Describe(Fields<SceneObjectAutoDestruct>& fields) {
    fields.Add("_delay", &SceneObjectAutoDestruct::_delay);
    fields.Add("_deactiveOnly", &SceneObjectAutoDestruct::_deactiveOnly);
    fields.Method("Destruct", &SceneObjectAutoDestruct::Destruct);
}

void SceneObjectAutoDestruct::Destruct() {
    if (_deactiveOnly) {
        sceneObjectCached()->SetActive(false);
    } else {
        Destroy(sceneObjectCached());
    }
}

void SceneObjectAutoDestruct::OnEnable() {
    // If a handler of `eventDestruct` enables the object again, the old timer is not yet stopped,
    // so it is killed here before its handle is overwritten.
    _tween.Kill();
    _tween = Tweens::After(_delay, {this, &SceneObjectAutoDestruct::Destruct});
}

void SceneObjectAutoDestruct::OnDisable() {
    // A handler may enable the object again, and the timer that this starts must live.
    Tween pending = _tween;
    eventDestruct.Raise(sceneObjectCached());
    pending.Kill();
}

}  // namespace Wendle
