/*
 * Brings up the mode's screen and then spawns a level, either the one kept in
 * TheFloorIsLava_Static or one the player picks. StartGame waits for the screen before it decides;
 * StartLevelSelection waits again, builds the selector and subscribes StartLevel to its choice.
 * Both ways end in StartLevel, which does not wait for the spawn.
 */
#include "game/Scripts/Logic/TheFloorIsLava/TheFloorIsLava_Master.h"

#include <algorithm>

#include "game/Scripts/Data/DataTheFloorIsLava.h"
#include "game/Scripts/Factory/FactoryTheFloorIsLava.h"
#include "game/Scripts/Logic/Player/Player.h"
#include "game/Scripts/Logic/TheFloorIsLava/TheFloorIsLava_GUI.h"
#include "game/Scripts/Logic/TheFloorIsLava/TheFloorIsLava_LevelConstructor.h"
#include "game/Scripts/Logic/TheFloorIsLava/TheFloorIsLava_LevelSelection.h"
#include "game/Scripts/Logic/TheFloorIsLava/TheFloorIsLava_Static.h"
#include "platform/fields/Fields.h"
#include "wendle/Runtime/Extensions/ExtensionsList.h"
#include "wendle/Runtime/Views/View.h"
#include "wendle/Runtime/Views/ViewHelper.h"

namespace Game {

using namespace Platform;
using namespace Wendle;

namespace {

constexpr float kSelectorDelay = 0.5f;  ///< Seconds.

}  // namespace

const Registration<TheFloorIsLava_Master> kRegistration;

void TheFloorIsLava_Master::Describe(Fields<TheFloorIsLava_Master>& fields) {
    fields.Add("_levelConfigTest", &TheFloorIsLava_Master::_levelConfigTest);
    fields.Add("_viewLevelSelection", &TheFloorIsLava_Master::_viewLevelSelection);
    fields.Add("_viewGUI", &TheFloorIsLava_Master::_viewGUI);
}

void TheFloorIsLava_Master::OnWake() {
    _levelConstructor = GetComponent<TheFloorIsLava_LevelConstructor>();
}

void TheFloorIsLava_Master::OnStart() {
    _levelConfigTest = nullptr;
    StartGame().Forget();
}

Flow<> TheFloorIsLava_Master::StartGame() {
    // Done before the first wait, so the player is already disabled while the screen opens.
    Player::instance()->SetEnabled(false);
    const Ref<View> view = co_await ViewHelper::PushWhenFreeAsync(this, _viewGUI);
    _gui = view->GetComponent<TheFloorIsLava_GUI>();
    if (TheFloorIsLava_Static::levelConfig()) {
        StartLevel(TheFloorIsLava_Static::levelConfig());
    } else {
        StartLevelSelection().Forget();
    }
}

Flow<> TheFloorIsLava_Master::StartLevelSelection() {
    co_await Seconds(kSelectorDelay);
    const Ref<View> view = co_await ViewHelper::PushWhenFreeAsync(this, _viewLevelSelection);
    const auto selection = view->GetComponent<TheFloorIsLava_LevelSelection>();
    // Deck and offer come from the same list, which lets the selector find each offered level in
    // its deck.
    selection->Construct(FactoryTheFloorIsLava::levelConfigs(), GetThreeConfigs());
    selection->eventStart.Add(this, &TheFloorIsLava_Master::StartLevel);
}

void TheFloorIsLava_Master::StartLevel(Ref<TheFloorIsLava_LevelConfig> levelConfig) {
    _levelConstructor->SpawnLevel(levelConfig).Forget();
}

std::array<Ref<TheFloorIsLava_LevelConfig>, 3> TheFloorIsLava_Master::GetThreeConfigs() {
    // A copy, so that taking levels out leaves the factory's list alone.
    auto others = FactoryTheFloorIsLava::levelConfigs();
    // Removing each taken level keeps the three distinct. The parameter is a value because erase
    // shifts the elements of the list.
    const auto take = [&others](Ref<TheFloorIsLava_LevelConfig> config) {
        if (config) {
            others.erase(std::ranges::find(others, config));
        }
        return config;
    };
    // Picked before the shuffle, as it depends on the list's order: 7 levels and 9 wins give index
    // 2.
    const auto middle = take(ExtensionsList::GetLoop(others, DataTheFloorIsLava::winCount()));
    ExtensionsList::Shuffle(others);
    // A list that is too short leaves gaps here; the selector refuses it and says why.
    const auto left = take(ExtensionsArray::GetTry(others, 0));
    // The list is shuffled by now, so this is a random reward level. If the other two cards took
    // the last one, the first level left stands in.
    const auto reward = std::ranges::find_if(others, [](const auto& config) { return config->isReward(); });
    return {left, middle, reward != others.end() ? *reward : ExtensionsArray::GetTry(others, 0)};
}

}  // namespace Game
