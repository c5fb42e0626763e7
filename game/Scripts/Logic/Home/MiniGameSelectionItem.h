/*
 * Declares the catalogue tile, a button that is handed its mode as a `MiniGameConfig` and holds
 * references to the scene objects that present it.
 */
#pragma once

#include "game/Scripts/Factory/MiniGameConfig.h"
#include "wendle/Runtime/UI/UIButtonBase.h"

namespace Platform {
// Declared rather than included, because this header only holds references to them.
class Image;
class Label;
}  // namespace Platform

namespace Game {

/// One tile of the catalogue. A tap starts its mode.
class MiniGameSelectionItem final : public Wendle::UIButtonBase {
public:
    static void Describe(Platform::Fields<MiniGameSelectionItem>& fields);

    void Construct(Platform::Ref<MiniGameConfig> config);
    void ConstructProgress();

private:
    // Private, so outside code reaches it only through the base class's virtual call.
    void Button_OnClick() override;

    Platform::Ref<Platform::Label> _txtTitle;
    Platform::Ref<Platform::Image> _imgThumbnail;
    Platform::Ref<Platform::Label> _txtOnline;
    Platform::Ref<Platform::SceneObject> _objMostPlayed;
    Platform::Ref<Platform::SceneObject> _objComingSoon;
    Platform::Ref<Platform::SceneObject> _objStatus;
    Platform::Ref<MiniGameConfig> _config;
};

}  // namespace Game
