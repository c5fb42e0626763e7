#pragma once

#include "platform/assets/Template.h"

namespace Game {

/// Lays the floor out as its children when it starts, so it must come before the `ColorBlock_PlatformManager`.
class ColorBlock_PlatformGenerator : public Platform::Component {
public:
    static void Describe(Platform::Fields<ColorBlock_PlatformGenerator>& fields);

    void ConstructPlatforms();

private:
    void OnStart() override { ConstructPlatforms(); }

    Platform::Ref<Platform::Template> _template;

    // With an even number of each, the middle of a tile lies at this object's origin.
    int _row = 0;       ///< Along x.
    int _col = 0;       ///< Along z.
    float _size = 0.f;  ///< From one tile to the next.
};

}  // namespace Game
