#include "game/Scripts/Logic/Character/Character.h"
#include "game/Scripts/Logic/ColorBlock/ColorBlock_Platform.h"
#include "game/Scripts/Logic/ColorBlock/ColorBlock_PlatformManager.h"
#include "tools/playtest/autoplay/Strategy.h"

namespace Playtest {
namespace {

using namespace Platform;

/// Runs to the nearest tile of the round's colour, and stays on it.
class ColorBlockStrategy final : public Strategy {
public:
    using Strategy::Strategy;

    void Play() override {
        const auto& floor = *Game::ColorBlock_PlatformManager::instance();
        const Vector3 position = PlayerCharacter().transform()->position();
        Ref<Transform> nearest;
        for (const Ref<Game::ColorBlock_Platform>& tile : floor.platforms()) {
            const auto isNearer = [&] {
                return !nearest ||
                       Distance(position, tile->transform()->position()) < Distance(position, nearest->position());
            };
            if (tile->colorConfig() == floor.colorConfig() && isNearer()) {
                nearest = tile->transform();
            }
        }
        // The middle is left to any opponent that wants the same tile.
        if (!nearest || IsOnGoal(position, nearest->position(), kNearEnough)) {
            runner.Stay();
        } else {
            runner.RunTo({.anchor = nearest, .reach = kNearEnough});
        }
    }

private:
    static constexpr float kNearEnough = 0.95f;
};

const StrategyFor<ColorBlockStrategy> kStrategy("MiniGame_ColorBlock");

}  // namespace
}  // namespace Playtest
