/*
 * Drives a round from the level-constructed event to a posted result. The player is placed at the
 * spawn point and the camera flies to the level's camera point; when it is done, the player gets
 * control, the level start is posted and a countdown leads to the raiser being started. From then
 * on the raiser's time reports update the banner and the last stable pose, and its completion is
 * the win. A death posts a lost result, and a revive calls the raiser again and puts the player
 * back at the stored pose. That pose must be seeded before the first revive.
 */
#include "game/Scripts/Logic/TheFloorIsLava/TheFloorIsLava_Gameplay.h"

#include <algorithm>
#include <array>

#include "game/Scripts/Event/Player/PlayerEvents.h"
#include "game/Scripts/Event/TheFloorIsLava/TheFloorIsLavaEvents.h"
#include "game/Scripts/Logic/Announcement/Announcement.h"
#include "game/Scripts/Logic/Camera/CameraManager.h"
#include "game/Scripts/Logic/Camera/CameraTutorial.h"
#include "game/Scripts/Logic/Character/Character.h"
#include "game/Scripts/Logic/Player/Player.h"
#include "game/Scripts/Logic/TheFloorIsLava/TheFloorIsLava_GUI.h"
#include "game/Scripts/Logic/TheFloorIsLava/TheFloorIsLava_Level.h"
#include "game/Scripts/Logic/TheFloorIsLava/TheFloorIsLava_Master.h"
#include "game/Scripts/Logic/TheFloorIsLava/TheFloorIsLava_Raiser.h"
#include "game/Scripts/Logic/TheFloorIsLava/TheFloorIsLava_Static.h"
#include "platform/core/Text.h"
#include "platform/fields/Fields.h"
#include "platform/motor/Motor.h"
#include "wendle/Runtime/Patterns/EventBus/StaticBus.h"
#include "wendle/Runtime/Scenes/SceneLoaderHelper.h"

namespace Game {

using namespace Platform;
using namespace Wendle;

namespace {

constexpr float kFlyOverDelay = 1.f;  ///< Seconds.
constexpr float kGoalMarkerScale = 0.5f;
constexpr float kReviveLavaDrop = 10.f;
constexpr size_t kBannerRoom = 64;  ///< Characters. The banner changes ten times a second, so it is no new string.

// Only amounts above 1 take the plural, so 1.1 gives "s" while 1, 0.5 and 0 give nothing.
const char* PluralSuffix(float amount) {
    return amount > 1.f ? "s" : "";
}

}  // namespace

const Registration<TheFloorIsLava_Gameplay> kRegistration;

void TheFloorIsLava_Gameplay::Describe(Fields<TheFloorIsLava_Gameplay>& fields) {
    fields.Add("_raiser", &TheFloorIsLava_Gameplay::_raiser);
    fields.Add("_tutorialIndicator", &TheFloorIsLava_Gameplay::_tutorialIndicator);
    fields.Add("_vfxWin", &TheFloorIsLava_Gameplay::_vfxWin);
}

void TheFloorIsLava_Gameplay::OnWake() {
    StaticBus<Event_TheFloorIsLava_LevelConstructed>::Subscribe(
        this, &TheFloorIsLava_Gameplay::StaticBus_TheFloorIsLava_LevelConstructed);
    StaticBus<Event_TheFloorIsLava_Revive>::Subscribe(this, &TheFloorIsLava_Gameplay::StaticBus_TheFloorIsLava_Revive);
    StaticBus<Event_Player_Die>::Subscribe(this, &TheFloorIsLava_Gameplay::StaticBus_Player_Die);
}

void TheFloorIsLava_Gameplay::OnDestroy() {
    StaticBus<Event_TheFloorIsLava_LevelConstructed>::Unsubscribe(
        this, &TheFloorIsLava_Gameplay::StaticBus_TheFloorIsLava_LevelConstructed);
    StaticBus<Event_TheFloorIsLava_Revive>::Unsubscribe(this,
                                                        &TheFloorIsLava_Gameplay::StaticBus_TheFloorIsLava_Revive);
    StaticBus<Event_Player_Die>::Unsubscribe(this, &TheFloorIsLava_Gameplay::StaticBus_Player_Die);
}

void TheFloorIsLava_Gameplay::OnStart() {
    // The master must sit on the same scene object as this component, since the banners are
    // reached through it.
    _master = GetComponent<TheFloorIsLava_Master>();
    _raiser->eventTimeRemain.Add(this, &TheFloorIsLava_Gameplay::Raiser_EventTimeRemain);
    _raiser->eventComplete.Add(this, &TheFloorIsLava_Gameplay::Raiser_EventComplete);
}

Flow<> TheFloorIsLava_Gameplay::StartGameplay() {
    const Ref<TheFloorIsLava_Level> level = TheFloorIsLava_Static::level();
    // Seeds the stored pose with the spawn point, because RevivePlayer reads nothing else. It also
    // discards a pose left from an earlier level.
    _lastPlayerStablePosition = level->points()->spawnPoint()->position();
    _lastPlayerStableRotation = level->points()->spawnPoint()->rotation();
    RevivePlayer();
    Player::instance()->character()->sceneObject()->SetActive(true);
    co_await Seconds(kFlyOverDelay);

    const Ref<SceneObject> marker = CreateGoalMarker(*level->points());
    const int lavaDelay = level->lavaDelay();
    // On completion, so that the player takes over in the frame that the camera comes back.
    Player::instance()
        ->cameraManager()
        ->cameraTutorial()
        ->Play(level->points()->cameraPoint())
        .OnComplete({this, [this, marker, lavaDelay] { FlyOver_OnComplete(marker, lavaDelay); }});
}

// Reviving again starts the round from the stored pose, whatever moved the player during the
// fly-over. The marker and the delay arrive by value, as the coroutine that made them has ended by
// now. Opponents begin to move on the event posted last, so they set off with the countdown and
// not with the lava.
void TheFloorIsLava_Gameplay::FlyOver_OnComplete(Ref<SceneObject> marker, int lavaDelay) {
    Player::instance()->SetEnabled(true);
    RevivePlayer();
    Destroy(marker);
    CountdownLavaDelay(lavaDelay).Forget();
    StaticBus<Event_TheFloorIsLava_LevelStart>::Post();
}

Ref<SceneObject> TheFloorIsLava_Gameplay::CreateGoalMarker(const TheFloorIsLava_LevelPoints& points) const {
    const Vector3 goal = points.highestPoint()->position();
    // Dropping the vertical part of the direction keeps the marker upright when the camera is
    // above or below the goal. From a camera at (0, 5, 0) to a goal at (0, 12, 20), the direction
    // (0, 7, 20) becomes (0, 0, 20).
    const Quaternion awayFromCamera = LookRotation(ProjectOnPlane(goal - points.cameraPoint()->position(), kUp));
    const Ref<SceneObject> marker = Instantiate(_tutorialIndicator, {goal, awayFromCamera});
    marker->transform()->SetLocalScale(Vector3{kGoalMarkerScale});
    return marker;
}

Flow<> TheFloorIsLava_Gameplay::CountdownLavaDelay(int count) {
    std::array<char, kBannerRoom> text;
    // Zero is shown for a full second too, so a count of 3 shows 3, 2, 1, 0 and the lava starts
    // after four seconds. A negative count skips the loop and starts it at once.
    for (int left = count; left >= 0; --left) {
        _master->gui()->announcement()->PushMessageScale(FormatInto(text, "The floor will become lava in {0} second{1}",
                                                                    left, PluralSuffix(static_cast<float>(left))));
        co_await Seconds(1);
    }
    _raiser->Raise(0.f);
}

void TheFloorIsLava_Gameplay::Raiser_EventTimeRemain(float timeRemain) {
    const Character& character = *Player::instance()->character();
    // Only stable ground is remembered, so a player who dies in a jump or a fall comes back to the
    // last place where they stood.
    if (character.motor()->grounding().isStable) {
        _lastPlayerStablePosition = character.transform()->position();
        _lastPlayerStableRotation = character.transform()->rotation();
    }
    // The lava's last step overshoots, and the banner must not count below nothing.
    const float shown = std::nearbyint(std::max(0.f, timeRemain) * 10.f) / 10.f;
    // Time is compared after rounding to tenths, so 4.26 and 4.31 both read 4.3 and the second
    // pushes nothing. The first report of a round passes, as the stored value starts at the
    // largest float.
    if (shown < _lastLavaTime) {
        std::array<char, kBannerRoom> text;
        _master->gui()->announcement()->PushMesseage(
            FormatInto(text, "The floor is lava for {:.1f} more second{}", shown, PluralSuffix(shown)));
        _lastLavaTime = shown;
    }
}

// The raiser finishing means that the player outlasted the lava. The result event then lets the
// opponents celebrate as well.
void TheFloorIsLava_Gameplay::Raiser_EventComplete() {
    Character& character = *Player::instance()->character();
    character.Win();
    Instantiate(_vfxWin, {character.transform()->position(), character.transform()->rotation()});
    StaticBus<Event_TheFloorIsLava_Result>::Post(Event_TheFloorIsLava_Result(true));
}

void TheFloorIsLava_Gameplay::StaticBus_Player_Die() {
    StaticBus<Event_TheFloorIsLava_Result>::Post(Event_TheFloorIsLava_Result(false));
}

void TheFloorIsLava_Gameplay::StaticBus_TheFloorIsLava_Revive() {
    // The banner only accepts falling values, so the last one shown must be forgotten here. If it
    // stood at 4.2 and the lowered lava then reported 9.0, the text would otherwise stay at 4.2
    // until the time fell below that.
    _lastLavaTime = kNoTimeShown;
    _raiser->Raise(-kReviveLavaDrop);
    RevivePlayer();
}

// Accepting runs the same steps as the revive event, but by a direct call, so nothing is posted on
// the bus. Declining reloads the scene, which starts the mode afresh.
void TheFloorIsLava_Gameplay::ReviveView_EventRevive(bool isRevive) {
    if (isRevive) {
        StaticBus_TheFloorIsLava_Revive();
    } else {
        SceneLoaderHelper::Reload();
    }
}

void TheFloorIsLava_Gameplay::RevivePlayer() const {
    Player::instance()->character()->Revive(_lastPlayerStablePosition, _lastPlayerStableRotation);
}

}  // namespace Game
