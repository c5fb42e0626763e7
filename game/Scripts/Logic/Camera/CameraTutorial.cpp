/*
 * Builds one sequence for the whole trip, with a chosen object switched off for its length. The
 * sequence is handed to the caller and also kept, so that a new trip or the component's end can
 * kill it.
 */
#include "game/Scripts/Logic/Camera/CameraTutorial.h"

#include "platform/fields/Fields.h"
#include "platform/render/Camera.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tweens.h"

namespace Game {

using namespace Platform;

const Registration<CameraTutorial> kRegistration;

void CameraTutorial::Describe(Fields<CameraTutorial>& fields) {
    fields.Add("_camera", &CameraTutorial::_camera);
    fields.Add("_objDeactiveWhenPlay", &CameraTutorial::_objDeactiveWhenPlay);
    fields.Add("_inDuration", &CameraTutorial::_inDuration);
    fields.Add("_inEase", &CameraTutorial::_inEase);
    fields.Add("_stopDuration", &CameraTutorial::_stopDuration);
    fields.Add("_outDuration", &CameraTutorial::_outDuration);
    fields.Add("_outEase", &CameraTutorial::_outEase);
}

Sequence CameraTutorial::Play(const Vector3& position, const Vector3& eulerAngles) {
    // The old flight has to stop before the camera's pose is read below. Its closing call is
    // dropped with it, so the object stays off until the new sequence ends.
    _sequence.Kill();
    const Transform& camera = *_camera->transform();
    _sequence = Tweens::NewSequence(this);
    _sequence.AppendCall({this, [this] { _objDeactiveWhenPlay->SetActive(false); }});
    AppendFlight(position, eulerAngles, _inDuration, _inEase);
    _sequence.AppendWait(_stopDuration);
    // The pose is read while the sequence is being built, before the flight out has moved the
    // camera, so it is the pose at the time of the call. With the default times, the trip takes 2
    // + 1 + 1 = 4 seconds.
    AppendFlight(camera.position(), camera.eulerAngles(), _outDuration, _outEase);
    _sequence.AppendCall({this, [this] { _objDeactiveWhenPlay->SetActive(true); }});
    return _sequence;
}

Sequence CameraTutorial::Play(Ref<Transform> target) {
    return Play(target->position(), target->eulerAngles());
}

void CameraTutorial::OnDestroy() {
    _sequence.Kill();
}

void CameraTutorial::AppendFlight(const Vector3& position, const Vector3& eulerAngles, float seconds, Ease ease) {
    // The turn is joined to the move with the same length and ease, so both arrive together.
    _sequence.Append(Tweens::Move(_camera->transform(), position, seconds).Eased(ease))
        .Join(Tweens::Rotate(_camera->transform(), eulerAngles, seconds).Eased(ease));
}

}  // namespace Game
