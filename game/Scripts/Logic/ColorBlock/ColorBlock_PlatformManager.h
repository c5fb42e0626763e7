#pragma once

#include <vector>

#include "wendle/Runtime/Components/SingletonComponent.h"

namespace Platform {
class Template;
}  // namespace Platform

namespace Game {

class ColorBlock_ColorConfig;
class ColorBlock_Platform;

/// Colours the floor: the tiles that are below this object when it starts.
class ColorBlock_PlatformManager : public Wendle::SingletonComponent<ColorBlock_PlatformManager> {
public:
    static void Describe(Platform::Fields<ColorBlock_PlatformManager>& fields);

    /// In an order that every call below changes.
    const std::vector<Platform::Ref<ColorBlock_Platform>>& platforms() const { return _platforms; }

    /// The round's; null before the first round.
    const ColorBlock_ColorConfig* colorConfig() const { return _colorConfig; }

    /// The opening floor: as many tiles of each colour, and what is left over in the last.
    void ShufflePlatformColor();

    /// A round's floor: `count` tiles of its colour, and each of the rest in any other.
    void ShufflePlatformColor(const ColorBlock_ColorConfig* config, int count);

    // A tile of the round's colour, or of another; any tile when there is no such one.
    Platform::Ref<ColorBlock_Platform> GetRandomPlatformRight() { return GetRandomPlatform(true); }
    Platform::Ref<ColorBlock_Platform> GetRandomPlatformWrong() { return GetRandomPlatform(false); }

protected:
    bool _keepAcrossScenes() const override { return false; }

private:
    void OnStart() override;
    Platform::Ref<ColorBlock_Platform> GetRandomPlatform(bool isRight);

    Platform::Ref<Platform::Template> _template;  ///< Of a tile, for authoring.
    std::vector<Platform::Ref<ColorBlock_Platform>> _platforms;
    const ColorBlock_ColorConfig* _colorConfig = nullptr;
};

}  // namespace Game
