#pragma once

#include "platform/scene/Component.h"

namespace Platform {
class Button;
}

namespace Nollex {

/// Makes the button on its object flip some of `SoundManager`'s switches.
class BtnOnOffSound final : public Platform::Component {
public:
    static void Describe(Platform::Fields<BtnOnOffSound>& fields);

    /// Of several switches it shows the last: vibration before music, music before sound.
    void Display();

    bool sound = false;
    bool music = false;
    bool vibration = false;
    Platform::Ref<Platform::SceneObject> bodyOn;
    Platform::Ref<Platform::SceneObject> bodyOff;

private:
    void OnStart() override;
    void BtnClick_OnClick();

    Platform::Ref<Platform::Button> btnClick;
};

}  // namespace Nollex
