/*
 * Runs the tower around the pose saved in DataAscendo. At start that pose is checked and the
 * player is placed there; afterwards each stable pose from the tracker is compared with the saved
 * height and then saved in its turn. A long drop opens the revive view, whose answer either drops
 * the player onto the stored checkpoint or sets the checkpoint penalty. A death instead starts a
 * delayed tween back to the start point, which a skip or an earned revive cancels.
 */
#include "game/Scripts/Logic/Ascendo/Ascendo_Master.h"

#include <algorithm>

#include "game/Scripts/Data/DataAscendo.h"
#include "game/Scripts/Event/Player/PlayerEvents.h"
#include "game/Scripts/Factory/FactoryConfig.h"
#include "game/Scripts/Logic/Ascendo/Ascendo_Character_TransformCheck.h"
#include "game/Scripts/Logic/Ascendo/Ascendo_Checkpoint.h"
#include "game/Scripts/Logic/Ascendo/Ascendo_Floor_Manager.h"
#include "game/Scripts/Logic/Ascendo/Ascendo_GUI.h"
#include "game/Scripts/Logic/Ascendo/Ascendo_Revive.h"
#include "game/Scripts/Logic/Character/Character.h"
#include "game/Scripts/Logic/Player/Player.h"
#include "platform/fields/Fields.h"
#include "platform/motor/Motor.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/tween/Tweens.h"
#include "wendle/Runtime/Extensions/ExtensionsArray.h"
#include "wendle/Runtime/Patterns/EventBus/StaticBus.h"
#include "wendle/Runtime/Views/View.h"
#include "wendle/Runtime/Views/ViewHelper.h"

namespace Game {

using namespace Platform;
using namespace Wendle;

namespace {

/// No play stores such a pose: the middle of the character's capsule lies in the tower's fixed geometry. Pushed out of
/// a wall, the player would drop from wherever the push left them. Moving platforms are left to the motor, which rides
/// the player out of them.
bool IsInsideSolid(const Character& character, const Vector3& feet) {
    const Motor& motor = *character.motor();
    // The sphere sits at the capsule's centre with half its radius, so a character that merely
    // touches a wall is not counted as inside it: with a radius of 0.5, the wall must come within
    // 0.25 of the centre.
    const auto solids = Physics::OverlapSphere(feet + kUp * motor.capsuleCenterHeight(), motor.capsuleRadius() / 2.f,
                                               FactoryConfig::layerMaskDefault(), Triggers::Ignore);
    return std::ranges::any_of(solids, [](const Collider* solid) { return !solid->body(); });
}

}  // namespace

const Registration<Ascendo_Master> kRegistration;

void Ascendo_Master::Describe(Fields<Ascendo_Master>& fields) {
    fields.Add("_playerStartPoint", &Ascendo_Master::_playerStartPoint);
    fields.Add("_dropThreshold", &Ascendo_Master::_dropThreshold);
    fields.Add("_reviveAfterKillDuration", &Ascendo_Master::_reviveAfterKillDuration);
    fields.Add("_reviveView", &Ascendo_Master::_reviveView);
    fields.Add("_guiView", &Ascendo_Master::_guiView);
    fields.Add("_bounds", &Ascendo_Master::_bounds);
    fields.Show("_isReviveShowing", &Ascendo_Master::_isReviveShowing);
}

void Ascendo_Master::OnWake() {
    StaticBus<Event_Player_Die>::Subscribe(this, &Ascendo_Master::StaticBus_Player_Die);
}

void Ascendo_Master::OnDestroy() {
    // The pending return calls into this component, so it must not outlive it.
    _tween.Kill();
    StaticBus<Event_Player_Die>::Unsubscribe(this, &Ascendo_Master::StaticBus_Player_Die);
}

void Ascendo_Master::OnStart() {
    Character& character = *Player::instance()->character();
    if (!_bounds.Contains(DataAscendo::playerPosition()) || IsInsideSolid(character, DataAscendo::playerPosition())) {
        // Zero is what RevivePlayer reads as the start. The saved rotation can stay as it is,
        // because it is ignored together with the position.
        DataAscendo::SetPlayerPosition({});
    }
    RevivePlayer(DataAscendo::playerPosition(), Normalized(DataAscendo::playerRotation()));

    character.DisableDieByFalling();
    // The tracker is added only after the player has been placed, so it never reports the pose
    // from before.
    const auto tracker = character.sceneObject()->AddComponent<Ascendo_Character_TransformCheck>();
    tracker->eventTransformStable.Add(this, &Ascendo_Master::TransformCheck_EventTransformStable);
    SpawnGUIView().Forget();
}

void Ascendo_Master::RevivePlayer(const Vector3& position, const Quaternion& rotation) {
    // The limit is on the squared length, so a position within 0.00001 of the origin counts as
    // zero. The rotation passed in is then ignored too, which lets the death path pass two empty
    // values.
    const bool meansStart = SquaredLength(position) < 1e-10f;
    Player::instance()->character()->Revive(meansStart ? _playerStartPoint->position() : position,
                                            meansStart ? _playerStartPoint->rotation() : rotation);
}

Flow<> Ascendo_Master::SpawnGUIView() {
    const Ref<View> view = co_await ViewHelper::PushWhenFreeAsync(this, _guiView);
    _gui = view->GetComponent<Ascendo_GUI>();
    _gui->eventSkip.Add(this, &Ascendo_Master::GUI_EventSkip);
}

Flow<> Ascendo_Master::SpawnReviveView() {
    // The flag is set before the first wait, so another long fall while the view is still waiting
    // to be pushed does not ask for a second one. Revive_EventRevive clears it.
    if (std::exchange(_isReviveShowing, true)) {
        co_return;
    }
    const Ref<View> view = co_await ViewHelper::PushWhenFreeAsync(this, _reviveView);
    view->GetComponent<Ascendo_Revive>()->eventRevive.Add(this, &Ascendo_Master::Revive_EventRevive);
}

void Ascendo_Master::TransformCheck_EventTransformStable(const Ascendo_Character_TransformCheck& tracker) {
    // Positive when the new place is lower: from a saved height of 35 down to 22 the drop is 13,
    // which passes the default threshold of 10. Each drop is measured from the last stable place,
    // so two falls of 6 in a row bring no offer.
    const float drop = DataAscendo::playerPosition().y - tracker.lastStablePosition().y;
    if (drop > _dropThreshold && DataAscendo::checkpointIndex().value() >= 0) {
        SpawnReviveView().Forget();
    }
    // Saved only after the comparison, which needs the old height. It is saved even when the offer
    // is on its way, so declining leaves the player where they landed.
    DataAscendo::SetPlayerPosition(tracker.lastStablePosition());
    DataAscendo::SetPlayerRotation(tracker.lastStableRotation());
}

void Ascendo_Master::StaticBus_Player_Die() {
    _tween.Kill();
    _tween = Tweens::After(_reviveAfterKillDuration, {this, [this] { RevivePlayer({}, {}); }});
}

void Ascendo_Master::GUI_EventSkip() {
    // A stored index of -1 leads to pad 0. From the last pad the sum lies past the end of the
    // list, which is why DropOntoCheckpoint looks it up with a clamp.
    DropOntoCheckpoint(DataAscendo::checkpointIndex().value() + 1);
}

void Ascendo_Master::Revive_EventRevive(bool isSuccess) {
    // Cleared on either answer, so that the next long fall can bring the offer again.
    _isReviveShowing = false;
    if (isSuccess) {
        DropOntoCheckpoint(DataAscendo::checkpointIndex().value());
    } else {
        // Also reached when the countdown closes the view by itself, since nothing was earned then
        // either.
        DataAscendo::SetCheckpointPenalty(true);
    }
}

void Ascendo_Master::DropOntoCheckpoint(int index) {
    _tween.Kill();  // A return that is still pending would take away what the ad was watched for.
    const auto& checkpoints = Ascendo_Floor_Manager::instance()->checkpoints();
    ExtensionsArray::GetClamp(checkpoints, index)->DropIn(*Player::instance()->character());
}

}  // namespace Game
