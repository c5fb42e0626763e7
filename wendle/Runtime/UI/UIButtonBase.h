#pragma once

#include "wendle/Runtime/Components/CachedComponent.h"

namespace Platform {
class Button;
}  // namespace Platform

namespace Wendle {

/// The base of every button component: it hears the click of the button on its object, or of the first one below.
class UIButtonBase : public CachedComponent {
public:
    Platform::Ref<Platform::Button> button();

    virtual void Button_OnClick() {}

protected:
    /// An override calls this first.
    void OnWake() override;

private:
    Platform::Ref<Platform::Button> _button;
};

}  // namespace Wendle
