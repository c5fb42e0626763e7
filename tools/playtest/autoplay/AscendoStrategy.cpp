#include "game/Scripts/Data/DataAscendo.h"
#include "game/Scripts/Factory/FactoryAscendo.h"
#include "platform/core/Clock.h"
#include "tools/playtest/autoplay/Route.h"
#include "tools/playtest/autoplay/Strategy.h"

namespace Playtest {
namespace {

using namespace Game;

/// Climbs until the top checkpoint is stored. After a fall it declines the offer and climbs on from where it lies.
class AscendoStrategy final : public Strategy {
public:
    using Strategy::Strategy;

    Result result() const override {
        return DataAscendo::checkpointIndex().value() >= FactoryAscendo::checkpointCount() ? Result::Won
                                                                                           : Result::Playing;
    }

    void AnswerScreens() override {
        if (Platform::Clock::timeScale() == 0.f) {
            hands.TapLabel("No thanks");
        }
    }

    void Play() override { _route.Follow(runner, hands); }

private:
    Route _route = Route::Load("Ascendo");
};

const StrategyFor<AscendoStrategy> kStrategy("MiniGame_Ascendo");

}  // namespace
}  // namespace Playtest
