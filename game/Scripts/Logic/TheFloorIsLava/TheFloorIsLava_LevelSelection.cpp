/*
 * Deals level cards onto a looping strip, slides it left and lets the player press one of the
 * three cards that end up around the centre. Construct prepares the deck before it lays the first
 * cards, because laying them already draws from it. The tween drives MoveTo, which cuts the travel
 * into steps for Move, and a card that leaves on the left is dealt the next draw. When the tween
 * ends, ArmItems enables the offer, and Item_OnStart passes on the first choice.
 */
#include "game/Scripts/Logic/TheFloorIsLava/TheFloorIsLava_LevelSelection.h"

#include <fmt/core.h>

#include <algorithm>

#include "game/Scripts/Logic/TheFloorIsLava/TheFloorIsLava_LevelSelection_Item.h"
#include "platform/fields/Fields.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/UiRect.h"
#include "wendle/Runtime/Extensions/ExtensionsList.h"
#include "wendle/Runtime/Extensions/ExtensionsTransform.h"
#include "wendle/Runtime/Views/View.h"

namespace Game {

using namespace Platform;
using namespace Wendle;

namespace {

constexpr int kFewestLevels = 4;

}  // namespace

const Registration<TheFloorIsLava_LevelSelection> kRegistration;

void TheFloorIsLava_LevelSelection::Describe(Fields<TheFloorIsLava_LevelSelection>& fields) {
    fields.Add("_root", &TheFloorIsLava_LevelSelection::_root);
    fields.Add("_itemTemplate", &TheFloorIsLava_LevelSelection::_itemTemplate);
    fields.Add("_itemWidth", &TheFloorIsLava_LevelSelection::_itemWidth);
    fields.Add("_itemSpacing", &TheFloorIsLava_LevelSelection::_itemSpacing);
    fields.Add("_itemScaleRange", &TheFloorIsLava_LevelSelection::_itemScaleRange);
    fields.Add("_itemAnimationCurve", &TheFloorIsLava_LevelSelection::_itemAnimationCurve);
    fields.Add("_shuffleCount", &TheFloorIsLava_LevelSelection::_shuffleCount);
    fields.Add("_shuffleDuration", &TheFloorIsLava_LevelSelection::_shuffleDuration);
    fields.Add("_shuffleEase", &TheFloorIsLava_LevelSelection::_shuffleEase);
    fields.Add("_eventComplete", &TheFloorIsLava_LevelSelection::_eventComplete);
}

void TheFloorIsLava_LevelSelection::Construct(const std::vector<Config>& configs,
                                              const std::array<Config, 3>& configFixed) {
    if (!CanRig(static_cast<int>(configs.size()))) {
        throw std::invalid_argument(fmt::format("a spin of {} cards cannot stop on the offer with {} levels; list {}",
                                                _shuffleCount, configs.size(), AllowedLevelCounts()));
    }
    _configFixed = configFixed;
    _configs = configs;
    ExtensionsList::Shuffle(_configs);
    CheckConfigFixed();
    ConstructItems();
    PlayMoveAnimation();
    // PlayMoveAnimation replaces the tween, so the callback has to be attached after it.
    _tween.OnComplete({this, &TheFloorIsLava_LevelSelection::ArmItems});
}

/// All three offered levels must come from one pass through the deck.
bool TheFloorIsLava_LevelSelection::CanRig(int levelCount) const {
    // Draws count from 0, so draw n lies at place n % levelCount of its pass. With a spin of 30,
    // draws 29 to 31 take places 1 to 3 in a deck of 7, but a deck of 10 fails, as 30 % 10 is 0.
    // The first test also keeps an empty list from reaching the modulo.
    return levelCount >= kFewestLevels && _shuffleCount % levelCount >= 1 &&
           _shuffleCount % levelCount <= levelCount - 2;
}

std::string TheFloorIsLava_LevelSelection::AllowedLevelCounts() const {
    // From two more than the spin on, the remainder is the spin itself and fits. For 30 the text
    // is "4, 7 to 9, 11 to 14, 16 to 29, 32 or more".
    const int alwaysAllowed = std::max(_shuffleCount + 2, kFewestLevels);
    std::string counts;
    for (int last = kFewestLevels; last < alwaysAllowed; ++last) {
        const int first = last;
        while (CanRig(last) && CanRig(last + 1)) {
            ++last;
        }
        if (CanRig(first)) {
            counts += first == last ? fmt::format("{}, ", first) : fmt::format("{} to {}, ", first, last);
        }
    }
    return fmt::format("{}{} or more", counts, alwaysAllowed);
}

TheFloorIsLava_LevelSelection::Config TheFloorIsLava_LevelSelection::GetLevelConfig() {
    // Held by value, since the reshuffle below may put another level in that place.
    const Config config = ExtensionsList::GetClamp(_configs, _configIndex++);
    if (_configIndex >= std::ssize(_configs)) {
        _configIndex = 0;
        // The pass number must go up before CheckConfigFixed reads it.
        ++_configShuffleCount;
        ExtensionsList::Shuffle(_configs);
        CheckConfigFixed();
    }
    return config;
}

void TheFloorIsLava_LevelSelection::CheckConfigFixed() {
    const int count = static_cast<int>(_configs.size());
    // A pass that ends before the stopping draw stays random. With 7 levels and a spin of 30, pass
    // 3 gives 28 and returns, while pass 4, with draws 28 to 34, gives 35 and is rigged.
    if (count * (_configShuffleCount + 1) < _shuffleCount) {
        return;
    }
    int place = _shuffleCount % count - 1;
    // Swapping keeps each level in the deck once. The three must be distinct and in the deck; a
    // repeat would be moved out of the place it was just given.
    for (const Config& offered : _configFixed) {
        ExtensionsList::Swap(_configs, static_cast<int>(std::ranges::find(_configs, offered) - _configs.begin()),
                             place++);
    }
}

void TheFloorIsLava_LevelSelection::ConstructItems() {
    _items.clear();
    const float width = GetComponent<UiRect>()->width();
    _leftX = -width / 2.f - _itemWidth / 2.f;
    // Here x is the right edge of the latest card, and the first card is centred at -width / 2.
    // With a width of 1000, cards of 200 and a spacing of 20, the sixth card brings x to 700, past
    // 600, and ends the loop.
    for (float x = _leftX; x < -_leftX;) {
        x += _items.empty() ? _itemWidth : pitch();
        const auto item = Instantiate<TheFloorIsLava_LevelSelection_Item>(_itemTemplate, _root);
        item->Construct(GetLevelConfig());
        ExtensionsTransform::SetLocalX(item->transform(), x - _itemWidth / 2.f);
        _items.push_back(item);
    }
}

void TheFloorIsLava_LevelSelection::PlayMoveAnimation() {
    _tween.Kill();
    _travel = 0.f;
    // Draw n starts at -width / 2 + n * pitch, so this distance brings draw _shuffleCount to x =
    // 0. For a width of 1000, cards of 200 and a spacing of 20, it is -600 + 220 * 30 + 100 =
    // 6100.
    const float distance = _leftX + pitch() * static_cast<float>(_shuffleCount) + _itemWidth / 2.f;
    _tween = Tweens::Value(0.f, distance, _shuffleDuration, {this, &TheFloorIsLava_LevelSelection::MoveTo})
                 .Eased(_shuffleEase);
}

/// In short steps, because two cards that left in one step could be dealt their draws in the wrong order.
void TheFloorIsLava_LevelSelection::MoveTo(float travel) {
    while (_travel != travel) {
        const float previous = std::exchange(_travel, MoveTowards(_travel, travel, pitch() / 2.f));
        Move(previous - _travel);
    }
}

void TheFloorIsLava_LevelSelection::Move(float delta) {
    const auto offCenter = [this](int index) { return std::abs(_items[index]->transform()->localPosition().x); };
    for (int index = 0; index < std::ssize(_items); ++index) {
        const Ref<Transform> card = _items[index]->transform();
        ExtensionsTransform::TranslateLocalX(card, delta);
        const float x = card->localPosition().x;
        const float blend = _itemAnimationCurve.Evaluate(InverseLerp(_leftX, -_leftX, x));
        card->SetLocalScale(Vector3{Lerp(_itemScaleRange.x, _itemScaleRange.y, blend)});
        if (offCenter(index) < offCenter(_itemCenterIndex)) {
            _itemCenterIndex = index;
        }
        if (x < _leftX) {
            // The jump is the length of the whole strip, so the card lands one pitch behind the
            // last one.
            ExtensionsTransform::TranslateLocalX(card, pitch() * static_cast<float>(_items.size()));
            _items[index]->Construct(GetLevelConfig());
        }
    }
}

void TheFloorIsLava_LevelSelection::ArmItems() {
    for (int index = 0; index < std::ssize(_items); ++index) {
        // The card left of the centre gets 0, the centre 1 and the right one 2, also across the
        // end of the list: with six cards and the centre at index 0, index 5 gives 6, which loops
        // to 0.
        const int placeInOffer = ExtensionsList::GetLoopIndex(_items, index - _itemCenterIndex + 1);
        if (placeInOffer < std::ssize(_configFixed)) {
            _items[index]->ConstructStart({this, &TheFloorIsLava_LevelSelection::Item_OnStart}, false);
        } else {
            _items[index]->sceneObject()->SetActive(false);
        }
    }
    _eventComplete.Raise();
}

void TheFloorIsLava_LevelSelection::Item_OnStart(Config config) {
    // A second card pressed while the first closes the selector would start a second round.
    if (!std::exchange(_hasChosen, true)) {
        GetComponent<View>()->Close();
        eventStart.Raise(config);
    }
}

}  // namespace Game
