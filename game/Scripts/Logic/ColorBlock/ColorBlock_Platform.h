/*
 * Declares a floor tile that remembers which colour config it wears, so that the manager can
 * search by colour and the tile can decide for itself whether to drop.
 */
#pragma once

#include "wendle/Runtime/Components/CachedComponent.h"

namespace Platform {
class MeshRenderer;
class SpriteView;
}  // namespace Platform

namespace Game {

class ColorBlock_ColorConfig;
struct Event_ColorBlock_PlatformHide;

/// One tile of the floor.
class ColorBlock_Platform : public Wendle::CachedComponent {
public:
    void Construct(const ColorBlock_ColorConfig* config);

    const ColorBlock_ColorConfig* colorConfig() const { return _colorConfig; }

private:
    void OnWake() override;
    void OnDestroy() override;
    void StaticBus_PlatformHide(const Event_ColorBlock_PlatformHide* message);
    void StaticBus_PlatformRestore() { sceneObject()->SetActive(true); }

    Platform::Ref<Platform::MeshRenderer> _meshRenderer;
    Platform::Ref<Platform::SpriteView> _symbolView;
    // Null until the first `Construct`. The tile does not own it, so the config must outlive its
    // use here.
    const ColorBlock_ColorConfig* _colorConfig = nullptr;
};

}  // namespace Game
