#pragma once

#include "platform/scene/Component.h"

namespace Platform {
class UiRect;
}  // namespace Platform

namespace Game {

/// The settings panel, which has a way home everywhere but at home.
class Settings final : public Platform::Component {
public:
    static void Describe(Platform::Fields<Settings>& fields);

private:
    void OnStart() override;
    void BtnHome_OnClick();

    Platform::Ref<Platform::UiRect> _panel;
    Platform::Ref<Platform::SceneObject> _objHome;
};

}  // namespace Game
