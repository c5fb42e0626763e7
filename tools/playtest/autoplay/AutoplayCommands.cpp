/*
 * Lets a strategy play the game by itself and reports how it went. One command picks the strategy
 * by the active scene's name, another follows a named route in any scene, and both share one loop
 * that runs until a result, a time limit or a pause. A third sets the reaction time that
 * strategies see the game with.
 */
#include "game/Scripts/Event/Player/PlayerEvents.h"
#include "game/Scripts/Logic/Character/Character.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/scene/World.h"
#include "tools/playtest/Command.h"
#include "tools/playtest/autoplay/Route.h"
#include "tools/playtest/autoplay/Strategy.h"
#include "wendle/Runtime/Patterns/EventBus/StaticBus.h"

namespace Playtest {
namespace {

using namespace Platform;

constexpr float kLongestReaction = 2.f;  ///< Seconds. Slower than anyone, and the pictures kept would pile up.

/// Follows one route from a file, in whatever scene is open.
class RouteStrategy final : public Strategy {
public:
    RouteStrategy(Playthrough& game, const std::string& name) : Strategy(game), _route(Route::Load(name)) {}

    // Until the route's end is reached, the base class decides, so a result it gives still ends
    // the run.
    Result result() const override { return _hasArrived ? Result::Won : Strategy::result(); }
    void Play() override { _hasArrived = _route.Follow(runner, hands); }

private:
    Route _route;
    bool _hasArrived = false;
};

std::string WhereThePlayerIs() {
    const Vector3 position = PlayerCharacter().transform()->position();
    return fmt::format("{:.1f} {:.1f} {:.1f}", position.x, position.y, position.z);
}

/// Plays until there is a result or the time is up. When a result is expected, any other fails the command.
void Autoplay(Playthrough& game, Strategy& strategy, float seconds, const std::string& expected, Data& reply) {
    // The subscription is made in this object's name, and its handler counts into the local below,
    // so both belong to this one run.
    Object listener;
    int deaths = 0;
    Wendle::StaticBus<Game::Event_Player_Die>::Subscribe(&listener, [&deaths] {
        ++deaths;
        Log::Info("The autoplayer died at {}", WhereThePlayerIs());
    });

    // Unscaled time keeps counting while the game's time scale is zero, so a screen that stops the
    // game cannot hold the loop past its limit.
    const double start = Clock::unscaledTime();
    // A paused game runs no frames and its clock stands still, so without the pause check the time
    // limit would never be reached.
    while (strategy.result() == Result::Playing && Clock::unscaledTime() - start < seconds &&
           !game.engine().isPaused()) {
        strategy.BeforeFrame();
        game.RunFrame();
        strategy.AfterFrame();
    }
    const Result result = strategy.result();
    // Anything undecided is a timeout, including a run cut short by a pause.
    const std::string name = result == Result::Won ? "won" : result == Result::Lost ? "lost" : "timeout";
    // The reply is filled before the expected result is checked, so the figures are already in it
    // when the command fails. Seconds are rounded to hundredths: 12.346 becomes 12.35.
    reply.Set("result", Data::Text(name))
        .Set("deaths", Data::Integer(deaths))
        .Set("seconds", Data::Number(std::round((Clock::unscaledTime() - start) * 100.) / 100.));
    if (IsPlayerInControl()) {
        reply.Set("at", Data::Text(WhereThePlayerIs()));
    }
    if (!expected.empty() && name != expected) {
        throw std::runtime_error("the result was " + name);
    }
}

const Command kAutoplay("autoplay", [](Playthrough& game, const Arguments& arguments, Data& reply) {
    const std::unique_ptr<Strategy> strategy = Strategy::ForScene(World::activeScene().name, game);
    Autoplay(game, *strategy, arguments.Number(0), arguments.count() > 1 ? arguments.Text(1) : "", reply);
});

const Command kReaction("reaction", [](Playthrough& game, const Arguments& arguments, Data&) {
    const float seconds = arguments.Number(0);
    // Written as a negated range so that NaN, which fails every comparison, is refused too.
    if (!(seconds >= 0.f && seconds <= kLongestReaction)) {
        throw std::runtime_error(fmt::format("a reaction is from 0 to {} seconds, not {}", kLongestReaction, seconds));
    }
    game.SetReaction(seconds);
});

const Command kFollow("follow", [](Playthrough& game, const Arguments& arguments, Data& reply) {
    RouteStrategy strategy(game, arguments.Text(0));
    // Here a win is required, so a loss or a timeout fails the command.
    Autoplay(game, strategy, arguments.Number(1), "won", reply);
});

}  // namespace
}  // namespace Playtest
