#pragma once

#include "platform/assets/AssetRef.h"
#include "platform/core/Event.h"
#include "wendle/Runtime/UI/UIButtonBase.h"

namespace Wendle {

class View;

/// Pushes a screen.
class UIButtonOpenView : public UIButtonBase {
public:
    static void Describe(Platform::Fields<UIButtonOpenView>& fields);

    void Button_OnClick() override;

    /// With nothing when the push was refused.
    Platform::Event<Platform::Ref<View>> eventViewOpened;

protected:
    virtual void OnViewOpened(Platform::Ref<View> /*view*/) {}

private:
    Platform::Flow<> OpenView();

    Platform::AssetRef _view;
};

}  // namespace Wendle
