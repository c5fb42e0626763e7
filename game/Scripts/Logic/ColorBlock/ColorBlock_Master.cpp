/*
 * Drives the mode as a chain of flows: the screen opens and counts down, rounds follow one
 * another, and the win screen ends the chain. `_cts` holds the handle of the current link, so that
 * a death can stop it. Tiles and opponents are told of each phase through the static bus.
 * `_roundIndex` moves on only when a round has run to its end, which lets a revive start the same
 * round again.
 */
#include "game/Scripts/Logic/ColorBlock/ColorBlock_Master.h"

#include <array>

#include "game/Scripts/Event/ColorBlock/ColorBlock_Events.h"
#include "game/Scripts/Event/Player/PlayerEvents.h"
#include "game/Scripts/Factory/FactoryColorBlock.h"
#include "game/Scripts/Logic/Announcement/Announcement.h"
#include "game/Scripts/Logic/Character/Character.h"
#include "game/Scripts/Logic/ColorBlock/ColorBlock_ColorNotify.h"
#include "game/Scripts/Logic/ColorBlock/ColorBlock_GUI.h"
#include "game/Scripts/Logic/ColorBlock/ColorBlock_PlatformManager.h"
#include "game/Scripts/Logic/Player/Player.h"
#include "game/Scripts/Logic/Result/ResultRevive.h"
#include "game/Scripts/Logic/Result/ResultWin.h"
#include "platform/core/Text.h"
#include "platform/fields/Fields.h"
#include "wendle/Runtime/Extensions/ExtensionsList.h"
#include "wendle/Runtime/Patterns/EventBus/StaticBus.h"
#include "wendle/Runtime/Scenes/SceneLoaderHelper.h"
#include "wendle/Runtime/Views/ViewHelper.h"

namespace Game {

using namespace Platform;
using namespace Wendle;

const Registration<ColorBlock_Master> kRegistration;

// Lower limit for tiles of the named colour. With 10 rounds they go 10, 9, 8 and so on down to 3
// in the eighth round, and stay at 3 for the last two.
constexpr int kFewestSafeTiles = 3;

void ColorBlock_Master::Describe(Fields<ColorBlock_Master>& fields) {
    fields.Add("_platformManager", &ColorBlock_Master::_platformManager);
    fields.Add("_countdownStart", &ColorBlock_Master::_countdownStart);
    fields.Add("_roundCount", &ColorBlock_Master::_roundCount);
    fields.Add("_roundDuration", &ColorBlock_Master::_roundDuration);
    fields.Add("_roundEndDuration", &ColorBlock_Master::_roundEndDuration);
    fields.Add("_viewResultLose", &ColorBlock_Master::_viewResultLose);
    fields.Add("_viewResultWin", &ColorBlock_Master::_viewResultWin);
    fields.Add("_viewGUI", &ColorBlock_Master::_viewGUI);
    fields.Show("_roundIndex", &ColorBlock_Master::_roundIndex);
}

void ColorBlock_Master::OnWake() {
    StaticBus<Event_Player_Die>::Subscribe(this, &ColorBlock_Master::StaticBus_Player_Die);
}

void ColorBlock_Master::OnStart() {
    // The handle is kept because a death during the start countdown must stop it too; a revive
    // then goes straight to the first round.
    _cts = StartGame().Forget();
}

void ColorBlock_Master::OnDestroy() {
    StaticBus<Event_Player_Die>::Unsubscribe(this, &ColorBlock_Master::StaticBus_Player_Die);
    _tween.Kill();
}

Flow<> ColorBlock_Master::StartGame() {
    const Ref<View> view = co_await ViewHelper::PushWhenFreeAsync(this, _viewGUI);
    // `PlayRound` uses `_gui` without a check, so no round may start before this is set.
    _gui = view->GetComponent<ColorBlock_GUI>();
    std::array<char, 64> text;
    // From 3 this announces 3, 2 and 1, the last without the plural "s", and waits a second after
    // each. A start of zero goes straight to the round.
    for (float left = _countdownStart; left > 0.f; left -= 1.f) {
        _gui->announcement()->PushMessageScale(
            FormatInto(text, "Game start in {0} second{1}", left, left > 1.f ? "s" : ""));
        co_await Seconds(1);
    }
    _cts = PlayRound().Forget();
}

Flow<> ColorBlock_Master::PlayRound() {
    // Brings back the tiles that the last round hid, so that the new colours are dealt over a
    // whole floor.
    StaticBus<Event_ColorBlock_PlatformRestore>::Post();
    const ColorBlock_ColorConfig* color = &ExtensionsList::GetRandom(FactoryColorBlock::colorConfigs());
    _platformManager->ShufflePlatformColor(color, std::max(kFewestSafeTiles, _roundCount - _roundIndex));
    // Posted after the shuffle, since a listener that asks the platform manager for a right tile
    // now must get one of the new colour.
    StaticBus<Event_ColorBlock_RoundStart>::Post();

    // A death ends this wait, but the banner counts on.
    co_await UntilEnded(_gui->colorNotify()->Countdown(color, _roundDuration).Forget());
    StaticBus<Event_ColorBlock_PlatformHide>::Post(Event_ColorBlock_PlatformHide{color});
    co_await Seconds(_roundEndDuration);

    // Counted only after the pause in which players fall. A death before this point cancels the
    // flow, and the index still names the round to repeat.
    ++_roundIndex;
    // Each round is a new flow whose handle replaces the old one. With 10 rounds the index reaches
    // 10 after the last, and `EndGame` runs instead.
    _cts = (_roundIndex < _roundCount ? PlayRound() : EndGame()).Forget();
}

Flow<> ColorBlock_Master::EndGame() {
    const Ref<View> view = co_await ViewHelper::PushWhenFreeAsync(this, _viewResultWin);
    view->GetComponent<ResultWin>()->Construct(AdsPlacement::ColorBlock_Win_Continue, AdsPlacement::ColorBlock_Win_Home,
                                               &SceneLoaderHelper::Reload);
}

Flow<> ColorBlock_Master::CreateViewRevive() {
    const Ref<View> view = co_await ViewHelper::PushWhenFreeAsync(this, _viewResultLose);
    view->GetComponent<ResultRevive>()->Construct(AdsPlacement::ColorBlock_Revive_OK,
                                                  AdsPlacement::ColorBlock_Revive_Cancel,
                                                  {this, &ColorBlock_Master::ReviveView_EventRevive});
}

void ColorBlock_Master::StaticBus_Player_Die() {
    // Once the last round is over the win is on its way; an offer to revive would open over it.
    const bool hasWon = _roundIndex >= _roundCount;
    if (!hasWon) {
        // Stops the round before the offer opens, or it would go on to hide tiles and start the
        // next round behind the view.
        _cts.Cancel();
        CreateViewRevive().Forget();
    }
}

void ColorBlock_Master::ReviveView_EventRevive(bool isSuccess) {
    if (!isSuccess) {
        SceneLoaderHelper::Reload();
        return;
    }
    // Revives at the default position and rotation, not where the player fell. `PlayRound` then
    // restores the floor and picks a colour anew, so the repeated round may name another one.
    Player::instance()->character()->Revive({}, {});
    _cts = PlayRound().Forget();
}

}  // namespace Game
