/*
 * A button that opens a popup when clicked. Code can also call `SpawnPopup` directly and get the
 * popup back, while others either listen to `eventSpawnPopup` or override `HandleSpawnPopup`,
 * which does nothing by default.
 */
#pragma once

#include "platform/assets/Template.h"
#include "platform/core/Event.h"
#include "wendle/Runtime/UI/UIButtonBase.h"

namespace Wendle {

class Popup;

class UIButtonOpenPopup : public UIButtonBase {
public:
    static void Describe(Platform::Fields<UIButtonOpenPopup>& fields);

    void Button_OnClick() override { SpawnPopup(); }
    Platform::Ref<Popup> SpawnPopup();

    Platform::Event<Platform::Ref<Popup>> eventSpawnPopup;

protected:
    virtual void HandleSpawnPopup(Platform::Ref<Popup> /*popup*/) {}

private:
    Platform::Ref<Platform::Template> _popup;
};

}  // namespace Wendle
