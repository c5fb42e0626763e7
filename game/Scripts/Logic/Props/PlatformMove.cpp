#include "game/Scripts/Logic/Props/PlatformMove.h"

#include "platform/fields/Fields.h"
#include "wendle/Runtime/Animation/AnimationSequence.h"

namespace Game {

using namespace Platform;

const Registration<PlatformMove> kRegistration;

// The sequence moves the transform only to show where it is going: the mover has to make the move, or it carries
// nobody.
void PlatformMove::StepMover(Vector3& goalPosition, Quaternion& goalRotation, float deltaTime) {
    Transform& own = *transformCached();
    const Pose before{own.position(), own.rotation()};
    _animationSequence->sequence().Advance(deltaTime);
    goalPosition = own.position();
    goalRotation = own.rotation();
    own.SetPositionAndRotation(before.position, before.rotation);
}

void PlatformMove::OnStart() {
    _animationSequence = GetComponentInChildren<Wendle::AnimationSequence>();
    GetComponent<Mover>()->SetController(this);
}

}  // namespace Game
