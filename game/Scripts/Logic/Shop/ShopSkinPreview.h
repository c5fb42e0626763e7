#pragma once

#include "platform/scene/Component.h"

namespace Platform {
class Image;
class Label;
}  // namespace Platform

namespace Wendle {
class AudioConfig;
}

namespace Game {

class CharacterSkinConfig;
class ShopSkin;

/// The selected skin, with the one thing that can be done with it: unlock it, equip it, or nothing.
class ShopSkinPreview final : public Platform::Component {
public:
    static void Describe(Platform::Fields<ShopSkinPreview>& fields);

    void Setup(Platform::Ref<CharacterSkinConfig> config);

private:
    void OnWake() override;
    void OnStart() override;
    void ShopSkin_EventSelected(Platform::Ref<CharacterSkinConfig> config) { Setup(config); }
    void BtnUnlock_OnClick();
    void BtnEquip_OnClick();
    void Redraw();

    Platform::Ref<Platform::Image> _imgIcon;
    Platform::Ref<Platform::SceneObject> _objUnlock;
    Platform::Ref<Platform::SceneObject> _objEquip;
    Platform::Ref<Platform::SceneObject> _objEquipped;
    Platform::Ref<ShopSkin> _shopSkin;
    Platform::Ref<Platform::Label> _txtName;
    Platform::Ref<Wendle::AudioConfig> _sfxUnlock;

    Platform::Ref<CharacterSkinConfig> _config;
};

}  // namespace Game
