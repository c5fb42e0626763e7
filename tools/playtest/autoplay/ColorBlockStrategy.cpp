#include "game/Scripts/Logic/Character/Character.h"
#include "game/Scripts/Logic/ColorBlock/ColorBlock_Platform.h"
#include "game/Scripts/Logic/ColorBlock/ColorBlock_PlatformManager.h"
#include "tools/playtest/autoplay/Memory.h"
#include "tools/playtest/autoplay/Strategy.h"

namespace Playtest {
namespace {

using namespace Platform;

/// Runs to the nearest tile of the round's colour, and stays on it. It sees the colours a reaction time late.
class ColorBlockStrategy final : public Strategy {
public:
    using Strategy::Strategy;

    void Notice() override {
        const auto& floor = *Game::ColorBlock_PlatformManager::instance();
        std::vector<Ref<Transform>> safe;
        for (const Ref<Game::ColorBlock_Platform>& tile : floor.platforms()) {
            if (tile->colorConfig() == floor.colorConfig()) {
                safe.push_back(tile->transform());
            }
        }
        _seen.Keep(std::move(safe));
    }

    void Play() override {
        const Vector3 position = PlayerCharacter().transform()->position();
        Ref<Transform> nearest;
        for (const Ref<Transform>& tile : *_seen.Recall()) {
            if (!nearest || Distance(position, tile->position()) < Distance(position, nearest->position())) {
                nearest = tile;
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

    Memory<std::vector<Ref<Transform>>> _seen{sight.reaction()};  ///< The tiles of the round's colour.
};

const StrategyFor<ColorBlockStrategy> kStrategy("MiniGame_ColorBlock");

}  // namespace
}  // namespace Playtest
