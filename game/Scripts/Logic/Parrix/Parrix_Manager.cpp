/*
 * Runs a match from loading the level to the last opponent's death. LevelLoadAsync makes the map
 * and, through the constructed event, fills _enem; StartGame counts down and posts the level start
 * event, which sets the ball and the opponents going. An opponent's death shrinks _enem, and then
 * either another round follows after a delay or Win raises the level. The flows are not awaited
 * here, so loading, countdown and notices can overlap.
 */
#include "game/Scripts/Logic/Parrix/Parrix_Manager.h"

#include <fmt/core.h>

#include "game/Scripts/Data/DataParrix.h"
#include "game/Scripts/Event/Player/PlayerEvents.h"
#include "game/Scripts/Factory/FactoryParrix.h"
#include "game/Scripts/Logic/AI/Waypoint/AIFollowWaypoint.h"
#include "game/Scripts/Logic/Character/Character.h"
#include "game/Scripts/Logic/Parrix/Parrix_AI_Manager.h"
#include "game/Scripts/Logic/Parrix/Parrix_Ball.h"
#include "game/Scripts/Logic/Parrix/Parrix_Map.h"
#include "game/Scripts/Logic/Player/Player.h"
#include "game/Scripts/Logic/Startup/LogHelper.h"
#include "platform/camera/OrbitRig.h"
#include "platform/core/Random.h"
#include "platform/fields/Fields.h"
#include "platform/flow/Wait.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Label.h"
#include "wendle/Runtime/Audio/AudioManager.h"
#include "wendle/Runtime/Extensions/ExtensionsArray.h"
#include "wendle/Runtime/Extensions/ExtensionsSceneObject.h"
#include "wendle/Runtime/Patterns/EventBus/StaticBus.h"
#include "wendle/Runtime/Views/ViewHelper.h"

namespace Game {

using namespace Platform;
using namespace Wendle;

namespace {

const Registration<Parrix_Manager> kRegistration;

// Seconds.
constexpr float kCountdown = 3.f;
constexpr float kBetweenRounds = 3.f;
constexpr float kSoloNotice = 3.f;
constexpr float kKillNotice = 1.5f;

constexpr float kSoloFontSize = 55.f;
constexpr float kKillFontSize = 36.f;

int MadeUpPlayerNumber() {
    return Random::Range(1000, 9999);
}

}  // namespace

void Parrix_Manager::Describe(Fields<Parrix_Manager>& fields) {
    fields.Add("_player", &Parrix_Manager::_player);
    fields.Add("_ball", &Parrix_Manager::_ball);
    fields.Show("_startPos", &Parrix_Manager::_startPos);
    fields.Add("_notice", &Parrix_Manager::_notice);
    fields.Add("_enemCount", &Parrix_Manager::_enemCount);
    fields.Add("_levelTxt", &Parrix_Manager::_levelTxt);
    fields.Add("_root", &Parrix_Manager::_root);
    fields.Add("_rootAvatar", &Parrix_Manager::_rootAvatar);
    fields.Add("_avaTemplate", &Parrix_Manager::_avaTemplate);
    fields.Add("_freeLook", &Parrix_Manager::_freeLook);
    fields.Add("weaponSelect", &Parrix_Manager::weaponSelect);
    fields.Add("_soloSfx", &Parrix_Manager::_soloSfx);
    fields.Add("_tickSfx", &Parrix_Manager::_tickSfx);
    fields.Add("_startSfx", &Parrix_Manager::_startSfx);
    fields.Show("_enem", &Parrix_Manager::_enem);
    fields.Show("startEnem", &Parrix_Manager::startEnem);
    fields.Add("_viewGUI", &Parrix_Manager::_viewGUI);
}

void Parrix_Manager::OnWake() {
    StaticBus<Event_Player_Die>::Subscribe(this, &Parrix_Manager::StaticBus_Player_Die);
    StaticBus<Event_Parrix_AiDie>::Subscribe(this, &Parrix_Manager::AI_Character_Die);
}

void Parrix_Manager::OnStart() {
    _levelTxt->SetText(fmt::format("Level  {}", DataParrix::levelIndex() + 1));
    LevelLoadAsync(DataParrix::levelIndex()).Forget();
    ConstructStart().Forget();
    GameInit();
}

void Parrix_Manager::OnDestroy() {
    StaticBus<Event_Player_Die>::Unsubscribe(this, &Parrix_Manager::StaticBus_Player_Die);
    StaticBus<Event_Parrix_AiDie>::Unsubscribe(this, &Parrix_Manager::AI_Character_Die);
    _levelAsset.Release();
}

// Setting up.

Flow<> Parrix_Manager::LevelLoadAsync(int levelIndex) {
    _player->SetEnabled(false);
    // Win raises the index without a limit, so the lookup has to take values beyond the last
    // config.
    const Ref<Parrix_LevelConfig> level = ExtensionsArray::GetLoop(FactoryParrix::levelConfigs(), levelIndex);
    // Kept in a member because the map is made from it; OnDestroy releases it.
    _levelAsset = co_await LoadAsync(level->templateAsset());
    const Ref<Parrix_Map> map = ExtensionsSceneObject::Create<Parrix_Map>(_levelAsset.asset());
    _player->SetEnabled(true);

    _startPos = map->playerStartPosition;
    // The order matters: the event makes Parrix_AI_Manager spawn its opponents on this map, and
    // each spawn adds to _enem, so the count is right only after the post.
    GetComponent<Parrix_AI_Manager>()->SetMap(map);
    StaticBus<Event_Parrix_LevelConstructed>::Post(Event_Parrix_LevelConstructed{level->listAi()});
    startEnem = static_cast<int>(_enem.size());
    ShowEnemyCount(true);
    // The negated position points from the start to the middle: from (0, 0, -8) the player looks
    // along (0, 0, 8).
    _player->character()->Revive(_startPos->position(), LookRotation(-_startPos->position()));
}

Flow<> Parrix_Manager::ConstructStart() {
    co_await ViewHelper::PushWhenFreeAsync(this, _viewGUI);
}

void Parrix_Manager::GameInit() {
    if (DataParrix::tutorialCompleted()) {
        weaponSelect->SetActive(true);
    } else {
        StartGame();
    }
}

// Rounds.

void Parrix_Manager::StartGame() {
    LogHelper::Parrix_Start(DataParrix::levelIndex());
    StartGameAfterDelay(kCountdown).Forget();
    // The level may still be loading here. Opponents that arrive after this loop are set walking
    // by their own handler of the level start event.
    for (const Ref<Transform>& enemy : _enem) {
        enemy->parent()->GetComponent<AIFollowWaypoint>()->SetEnabled(true);
    }
}

Flow<> Parrix_Manager::StartGameAfterDelay(float delay) {
    // Whole seconds, rounded up: a delay of 3 shows 3, 2, 1, and 2.5 would do the same.
    for (int left = static_cast<int>(std::ceil(delay)); left > 0; --left) {
        _notice->SetText(fmt::format("Game ready in:  <color=#FF0000>{}</color>", left));
        AudioManager::Play(_tickSfx);
        co_await Seconds(1);
    }
    Notice(1.f, "Start !").Forget();
    AudioManager::Play(_startSfx);
    StaticBus<Event_Parrix_LevelStart>::Post();
}

Flow<> Parrix_Manager::Respawn(float delay) {
    for (float left = delay; left > 0.f; --left) {
        co_await Seconds(1);
    }
    StaticBus<Event_Parrix_LevelStart>::Post();
}

// From three opponents, the first death shows 2/3 and a kill notice, the second hides the count
// and announces the solo, and the third wins without another round.
void Parrix_Manager::AI_Character_Die(const Event_Parrix_AiDie* message) {
    std::erase(_enem, message->character->transform());
    ShowEnemyCount(_enem.size() > 1);
    if (_enem.empty()) {
        Win();
    } else {
        Respawn(kBetweenRounds).Forget();
    }
    if (_enem.size() == 1) {
        AnnounceSolo();
    } else {
        AnnounceKill();
    }
}

void Parrix_Manager::StaticBus_Player_Die() {
    StaticBus<Event_Parrix_Result>::Post(Event_Parrix_Result{false});
    // A death counts even if a revive follows. The result event is posted first, so its handlers
    // still read the old count.
    DataParrix::SetLoseCount(DataParrix::loseCount() + 1);
}

void Parrix_Manager::Win() {
    // Raised before the post, so handlers of the result already read the next level.
    DataParrix::SetLevelIndex(DataParrix::levelIndex() + 1);
    DataParrix::SetLoseCount(0);
    StaticBus<Event_Parrix_Result>::Post(Event_Parrix_Result{true});
    LogHelper::Parrix_Win(DataParrix::levelIndex());
}

// What the player reads.

void Parrix_Manager::ShowEnemyCount(bool isShown) {
    _enemCount->SetText(isShown ? fmt::format("{}/{}", _enem.size(), startEnem) : "");
    _enemCount->sceneObject()->SetActive(isShown);  // Its icon goes with it.
}

void Parrix_Manager::AnnounceSolo() {
    Notice(kSoloNotice, "<color=#FF0000>SOLO</color>").Forget();
    _notice->SetFontSize(kSoloFontSize);
    // Ten swings of 0.3 seconds fill the 3 seconds of kSoloNotice, and an even number ends at the
    // scale it started from.
    Tweens::Scale(_notice->transform(), Vector3{1.25f}, 0.3f).Looped(10, LoopType::Yoyo);
    AudioManager::Play(_soloSfx);
}

void Parrix_Manager::AnnounceKill() {
    // Undoes the size and scale that AnnounceSolo may have left on the shared label.
    _notice->SetFontSize(kKillFontSize);
    _notice->transform()->SetLocalScale(Vector3{1.f});
    const int number = MadeUpPlayerNumber();
    // preTarget is the last sender, here the killer. After a random pick it is null, and the text
    // names two made-up players.
    const std::string text = _ball->preTarget == _player->character()->transform()
                                 ? fmt::format("You kill <color=#FF0000> Player{}</color>", number)
                                 : fmt::format("Player{} kill Player{}", number, MadeUpPlayerNumber());
    Notice(kKillNotice, text).Forget();
}

// The text is taken by value because a forgotten flow can outlive the caller's string.
Flow<> Parrix_Manager::Notice(float delay, std::string text) {
    _notice->SetText(std::move(text));
    co_await Seconds(delay);
    _notice->SetText("");
}

}  // namespace Game
