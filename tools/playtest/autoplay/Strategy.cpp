/*
 * Maps scene names to the strategies that play them, and drives the chosen one frame by frame.
 * `BeforeFrame` looks first, then clears away ads and consent forms, and only then lets the mode
 * answer its screens and play.
 */
#include "tools/playtest/autoplay/Strategy.h"

#include <map>

#include "game/Scripts/Logic/Result/ResultLose.h"
#include "game/Scripts/Logic/Result/ResultRevive.h"
#include "game/Scripts/Logic/Result/ResultWin.h"
#include "platform/core/Clock.h"
#include "tools/playtest/Fingers.h"
#include "wendle/Runtime/Views/View.h"
#include "wendle/Runtime/Views/ViewContainer.h"

namespace Playtest {

using namespace Platform;

namespace {

// Spares a search for labels on each frame; at 60 frames a second it leaves four a second.
constexpr int kFramesBetweenGlances = 15;

// Built on first use, because the `StrategyFor` objects announce themselves during static
// initialization, whose order between source files is not fixed.
auto& Strategies() {
    static std::map<std::string, std::unique_ptr<Strategy> (*)(Playthrough&)> strategies;
    return strategies;
}

}  // namespace

void Strategy::Announce(const std::string& scene, Make make) {
    Strategies()[scene] = make;
}

std::unique_ptr<Strategy> Strategy::ForScene(const std::string& scene, Playthrough& game) {
    if (!Strategies().contains(scene)) {
        throw std::runtime_error("there is nothing to play in the scene " + scene);
    }
    return Strategies()[scene](game);
}

void Strategy::BeforeFrame() {
    sight.Look();
    // Ahead of the check below, so that a mode's own memories fill from the first frame.
    Notice();
    if (!sight.hasSeen()) {
        // Nothing has reached it yet.
        hands.LetGo();
        return;
    }
    // Needs a recalled picture: it asks `sight.step()`, which throws without one.
    runner.Watch();
    const bool glances = Clock::frame() % kFramesBetweenGlances == 0;
    if (Clock::isHeld()) {
        hands.LetGo();
        if (glances) {
            hands.TapLabel("Close");
        }
    } else if (!glances || !IsTextVisible("Don't allow") || !hands.TapLabel("Allow")) {
        // Skipped only in a frame where consent was just tapped.
        AnswerScreens();
        if (IsPlayerInControl()) {
            Play();
        } else {
            // Out of control the character may be moved elsewhere, and an old landing would steer
            // it wrong.
            runner.Forget();
        }
    }
}

Result Strategy::result() const {
    using Wendle::ViewContainer;
    const Ref<Wendle::View> top = ViewContainer::hasInstance() ? ViewContainer::instance()->GetTopView() : nullptr;
    if (top && top->GetComponent<Game::ResultWin>()) {
        return Result::Won;
    }
    return top && (top->GetComponent<Game::ResultLose>() || top->GetComponent<Game::ResultRevive>()) ? Result::Lost
                                                                                                     : Result::Playing;
}

}  // namespace Playtest
