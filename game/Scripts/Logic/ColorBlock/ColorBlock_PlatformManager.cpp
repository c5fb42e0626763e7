/*
 * Collects the floor's tiles once and deals colours to them, first evenly and then anew for each
 * round. Both deals shuffle the list and then assign by position, so the index decides the colour
 * while chance decides the place. `_colorConfig` remembers the round's colour for the searches
 * that opponents can make through `GetRandomPlatform`.
 */
#include "game/Scripts/Logic/ColorBlock/ColorBlock_PlatformManager.h"

#include "game/Scripts/Factory/FactoryColorBlock.h"
#include "game/Scripts/Logic/ColorBlock/ColorBlock_Platform.h"
#include "platform/assets/Template.h"
#include "platform/fields/Fields.h"
#include "wendle/Runtime/Extensions/ExtensionsList.h"

namespace Game {

using namespace Platform;
using namespace Wendle;

const Registration<ColorBlock_PlatformManager> kRegistration;

void ColorBlock_PlatformManager::Describe(Fields<ColorBlock_PlatformManager>& fields) {
    fields.Add("_template", &ColorBlock_PlatformManager::_template);
}

void ColorBlock_PlatformManager::ShufflePlatformColor() {
    ExtensionsArray::Shuffle(_platforms);
    const auto& colors = FactoryColorBlock::colorConfigs();
    // 25 tiles and 4 colours give 6 each; index 24 would ask for a fifth colour and is clamped to
    // the fourth, which gets 7. The minimum of 1 prevents a division by zero when there are fewer
    // tiles than colours.
    const int tilesEach = std::max(1, static_cast<int>(_platforms.size()) / ExtensionsArray::CountOfSome(colors));
    for (int index = 0; index < std::ssize(_platforms); ++index) {
        _platforms[index]->Construct(&ExtensionsArray::GetClamp(colors, index / tilesEach));
    }
}

void ColorBlock_PlatformManager::ShufflePlatformColor(const ColorBlock_ColorConfig* config, int count) {
    _colorConfig = config;
    ExtensionsArray::Shuffle(_platforms);
    std::vector<const ColorBlock_ColorConfig*> others;
    for (const ColorBlock_ColorConfig& color : FactoryColorBlock::colorConfigs()) {
        // The round's colour is left out, so that exactly `count` tiles wear it, or all of them if
        // the floor has fewer.
        if (&color != config) {
            others.push_back(&color);
        }
    }
    for (int index = 0; index < std::ssize(_platforms); ++index) {
        _platforms[index]->Construct(index < count ? config : ExtensionsList::GetRandom(others));
    }
}

void ColorBlock_PlatformManager::OnStart() {
    // Taken once, so tiles that are added later are not coloured.
    _platforms = GetComponentsInChildren<ColorBlock_Platform>();
    ShufflePlatformColor();
}

Ref<ColorBlock_Platform> ColorBlock_PlatformManager::GetRandomPlatform(bool isRight) {
    ExtensionsArray::Shuffle(_platforms);
    for (const Ref<ColorBlock_Platform>& platform : _platforms) {
        // The first match after a shuffle is a random one. Before the first round `_colorConfig`
        // is null and no coloured tile counts as right, so a search for one ends in the fallback.
        if ((platform->colorConfig() == _colorConfig) == isRight) {
            return platform;
        }
    }
    return ExtensionsArray::GetRandom(_platforms);
}

}  // namespace Game
