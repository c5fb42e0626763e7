#pragma once

#include <vector>

#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"

namespace Platform {
class Template;
}

namespace Wendle {
class AudioConfig;
}

namespace Game {

class PlatformBreakable;

/// Holds one pane of glass, and puts in a new one when that has broken.
class PlatformGlass : public Platform::Component {
public:
    static void Describe(Platform::Fields<PlatformGlass>& fields);

    void GenerateBreakable();
    void OnGlassBreak();

private:
    void OnStart() override;
    void OnDestroy() override;

    void Hold(Platform::Ref<PlatformBreakable> pane);

    bool _isBreakable = false;  ///< The pane is then a trigger: it bears nobody, and breaks at a touch.
    Platform::Ref<Platform::Template> _template;
    float _respawnDelay = 2.f;  ///< Unscaled seconds.
    std::vector<Platform::Ref<Wendle::AudioConfig>> _sfxBroken;
    Platform::Ref<PlatformBreakable> _current;
    Platform::Tween _tween;
};

}  // namespace Game
