#pragma once

#include <memory>
#include <string>

#include "tools/playtest/autoplay/Runner.h"

namespace Playtest {

enum class Result { Playing, Won, Lost };

/// How to play one mode. It reads whatever moves only as `sight`, or a `Memory` of its own, saw it a reaction time ago;
/// the player's character it feels as it is. It acts only through `hands`, which `runner` uses too.
/// Each is made anew for every `autoplay`, and announced by a `StrategyFor` at namespace scope:
///
///     const StrategyFor<RaceStrategy> kStrategy("MiniGame_ParkourRace");
class Strategy {
public:
    explicit Strategy(Playthrough& game) : hands(game), sight(game.reaction()), runner(hands, sight) {}
    virtual ~Strategy() = default;

    /// Throws when the scene has no strategy.
    static std::unique_ptr<Strategy> ForScene(const std::string& scene, Playthrough& game);

    // Around each frame that it plays. It closes ads and gives consent by itself.
    void BeforeFrame();
    void AfterFrame() { hands.EndFrame(); }

    /// By the screen on top: won under a win screen, and lost under a lose or revive screen.
    virtual Result result() const;

    /// Every frame, before anything else: takes the pictures of what the mode reads besides what `sight` sees.
    virtual void Notice() {}

    /// Once a frame, while no ad or consent form is up: answers the mode's own offers and prompts.
    virtual void AnswerScreens() {}

    /// Once a frame, while the player's character can be moved.
    virtual void Play() = 0;

    Hands hands;
    Sight sight;
    Runner runner;

protected:
    using Make = std::unique_ptr<Strategy> (*)(Playthrough& game);

    template <class Kind>
    friend struct StrategyFor;

    static void Announce(const std::string& scene, Make make);
};

template <class Kind>
struct StrategyFor {
    explicit StrategyFor(const std::string& scene) {
        Strategy::Announce(scene,
                           [](Playthrough& game) -> std::unique_ptr<Strategy> { return std::make_unique<Kind>(game); });
    }
};

}  // namespace Playtest
