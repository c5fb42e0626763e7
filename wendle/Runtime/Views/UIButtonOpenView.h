#pragma once

#include "platform/assets/AssetRef.h"
#include "platform/core/Event.h"
#include "wendle/Runtime/UI/UIButtonBase.h"

namespace Wendle {

class View;

/// Pushes a screen. Its file is loaded once as the button starts, so that a wrong one is logged then, behind the
/// loading screen, and not only when the player taps: in a mode, the settings it opens are the way out.
class UIButtonOpenView : public UIButtonBase {
public:
    static void Describe(Platform::Fields<UIButtonOpenView>& fields);

    void Button_OnClick() override;

    /// With nothing when the push was refused.
    Platform::Event<Platform::Ref<View>> eventViewOpened;

protected:
    void OnStart() override;
    virtual void OnViewOpened(Platform::Ref<View> /*view*/) {}

private:
    Platform::Flow<> OpenView();
    Platform::Flow<> CheckView();

    Platform::AssetRef _view;
};

}  // namespace Wendle
