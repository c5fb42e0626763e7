#pragma once

#include <array>

#include "platform/assets/Template.h"
#include "platform/core/Event.h"
#include "platform/fields/WiredEvent.h"
#include "platform/tween/Curve.h"
#include "platform/tween/Tween.h"

namespace Game {

class TheFloorIsLava_LevelConfig;
class TheFloorIsLava_LevelSelection_Item;

/// The selector: a strip of level cards spins to the left and stops with three offered levels in the middle.
///
/// The cards are drawn from a deck of all levels that is shuffled at each pass. The pass during which the strip will
/// stop is rigged, so that draw number `_shuffleCount` and its two neighbours are the offered levels.
class TheFloorIsLava_LevelSelection : public Platform::Component {
public:
    using Config = Platform::Ref<TheFloorIsLava_LevelConfig>;

    static void Describe(Platform::Fields<TheFloorIsLava_LevelSelection>& fields);

    /// Starts the spin. Throws, naming the counts allowed, when a deck of this many levels cannot be rigged.
    void Construct(const std::vector<Config>& configs, const std::array<Config, 3>& configFixed);

    Platform::Event<Config> eventStart;  ///< Once, with the chosen level.

private:
    float pitch() const { return _itemWidth + _itemSpacing; }
    bool CanRig(int levelCount) const;
    std::string AllowedLevelCounts() const;

    Config GetLevelConfig();
    void CheckConfigFixed();
    void ConstructItems();
    void PlayMoveAnimation();
    void MoveTo(float travel);
    void Move(float delta);
    void ArmItems();
    void Item_OnStart(Config config);

    Platform::Ref<Platform::Transform> _root;
    Platform::Ref<Platform::Template> _itemTemplate;
    float _itemWidth = 0.f;
    float _itemSpacing = 0.f;
    Platform::Vector2 _itemScaleRange;    ///< A card's scale where the curve is 0, and where it is 1.
    Platform::Curve _itemAnimationCurve;  ///< From 0 at the left edge to 1 at the right.
    int _shuffleCount = 30;               ///< How many cards pass.
    float _shuffleDuration = 3.f;         ///< Seconds.
    Platform::Ease _shuffleEase = Platform::Ease::OutSine;
    Platform::WiredEvent<> _eventComplete;
    std::vector<Config> _configs;  ///< The deck.
    int _configIndex = 0;
    int _configShuffleCount = 0;  ///< The number of this pass through the deck.
    std::array<Config, 3> _configFixed;
    float _leftX = 0.f;  ///< A card that passes this comes back on the right.
    std::vector<Platform::Ref<TheFloorIsLava_LevelSelection_Item>> _items;
    int _itemCenterIndex = 0;
    Platform::Tween _tween;
    float _travel = 0.f;  ///< How far left the strip has moved.
    bool _hasChosen = false;
};

}  // namespace Game
