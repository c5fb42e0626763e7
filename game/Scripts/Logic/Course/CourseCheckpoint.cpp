#include "game/Scripts/Logic/Course/CourseCheckpoint.h"

#include "platform/assets/Template.h"
#include "platform/core/Random.h"
#include "platform/device/Haptics.h"
#include "platform/fields/Fields.h"
#include "wendle/Runtime/Audio/AudioManager.h"

namespace Game {

using namespace Platform;

void CourseCheckpoint::Describe(Fields<CourseCheckpoint>& fields) {
    fields.Add("_objTrigger", &CourseCheckpoint::_objTrigger);
    fields.Add("_vfx", &CourseCheckpoint::_vfx);
    fields.Add("_sfx", &CourseCheckpoint::_sfx);
    fields.Show("_index", &CourseCheckpoint::_index);
}

void CourseCheckpoint::Construct(int index) {
    _index = index;
    _objTrigger->SetActive(true);
}

void CourseCheckpoint::PlayFX() {
    Instantiate(_vfx, {transformCached()->position(), transformCached()->rotation()});
    Wendle::AudioManager::Play(_sfx);
    Haptics::Tap(HapticTap::Light);
}

Vector3 CourseCheckpoint::GetRandomPosition() const {
    const Vector3 share{Random::Range(-0.3f, 0.3f), 0.5f, Random::Range(-0.3f, 0.3f)};
    return transformCached()->TransformPoint(share * rules().checkpointSize());
}

}  // namespace Game
