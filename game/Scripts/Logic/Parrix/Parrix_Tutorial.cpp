/*
 * Watches each frame for the first ball that threatens the player, then slows time to a stop and
 * shows the prompt. A tap on the prompt runs Block, which makes the real block through
 * Parrix_Player, records the lesson as done and sets time going again. The time scale doubles as
 * the state: while it is not 1, no new lesson starts.
 */
#include "game/Scripts/Logic/Parrix/Parrix_Tutorial.h"

#include "game/Scripts/Data/DataParrix.h"
#include "game/Scripts/Logic/Parrix/Parrix_Ball.h"
#include "game/Scripts/Logic/Parrix/Parrix_Player.h"
#include "game/Scripts/Logic/Player/UIPointerClick.h"
#include "platform/core/Clock.h"
#include "platform/fields/Fields.h"
#include "platform/flow/Wait.h"
#include "platform/scene/Transform.h"

namespace Game {

using namespace Platform;

namespace {

const Registration<Parrix_Tutorial> kRegistration;

constexpr float kSlowingSeconds = 0.05f;

}  // namespace

void Parrix_Tutorial::Describe(Fields<Parrix_Tutorial>& fields) {
    fields.Add("_ball", &Parrix_Tutorial::_ball);
    fields.Add("_player", &Parrix_Tutorial::_player);
    fields.Add("_canvas", &Parrix_Tutorial::_canvas);
    fields.Add("_click", &Parrix_Tutorial::_click);
}

void Parrix_Tutorial::OnWake() {
    _click->eventDown.Add(this, &Parrix_Tutorial::Block);
}

void Parrix_Tutorial::OnFrame() {
    if (!DataParrix::tutorialCompleted() && Clock::timeScale() == 1.f && IsBallClosingIn()) {
        _slowing = ReduceTimeScaleOverTime(kSlowingSeconds).Forget();
        _canvas->sceneObject()->SetActive(true);
    }
}

// Being near a ball that is parked, or flying at someone else, would spend the lesson on a block that does nothing.
bool Parrix_Tutorial::IsBallClosingIn() const {
    const Parrix_Ball& ball = *_ball->GetComponent<Parrix_Ball>();
    return ball.canMove && ball.target() == _player->transform() &&
           Distance(_ball->position(), _player->transform()->position()) <= _player->atkRange;
}

void Parrix_Tutorial::Block() {
    _player->clickTime = 0.f;  // A swing that came just too early must not swallow this one.
    _player->Block();
    DataParrix::SetTutorialCompleted(true);
    // This comes before the scale is restored: a tap can arrive during the slowing, whose next
    // step would lower it again.
    _slowing.Cancel();
    Clock::SetTimeScale(1.f);
    _canvas->sceneObject()->SetActive(false);
}

Flow<> Parrix_Tutorial::ReduceTimeScaleOverTime(float duration) {
    const float start = Clock::timeScale();
    for (float elapsed = 0.f; elapsed < duration;) {
        // Unscaled, since scaled time would shrink along with the scale it is driving. With frames
        // of 0.02 seconds the scale falls to 0.6, then 0.2, and ends at 0.
        elapsed += Clock::unscaledDeltaTime();
        Clock::SetTimeScale(Lerp(start, 0.f, elapsed / duration));
        co_await NextFrame();
    }
    Clock::SetTimeScale(0.f);
}

}  // namespace Game
