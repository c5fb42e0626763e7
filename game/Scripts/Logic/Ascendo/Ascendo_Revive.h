#pragma once

#include "platform/core/Event.h"
#include "platform/scene/Component.h"

namespace Platform {
class Button;
}  // namespace Platform

namespace Wendle {
class View;
}  // namespace Wendle

namespace Game {

class Ascendo_Revive_Countdown;

/// The offer to return to the stored checkpoint. Time stands still while it is open.
class Ascendo_Revive : public Platform::Component {
public:
    static void Describe(Platform::Fields<Ascendo_Revive>& fields);

    Platform::Event<bool> eventRevive;  ///< When it has closed: whether the revive was earned.

private:
    void OnStart() override;
    void OnDestroy() override;

    void BtnRevive_OnClick();
    void BtnCancel_OnClick();
    void View_OnCloseEnd() { eventRevive.Raise(_isRevive); }

    Platform::Ref<Platform::Button> _btnRevive;
    Platform::Ref<Platform::Button> _btnCancel;
    Platform::Ref<Wendle::View> _view;
    Platform::Ref<Ascendo_Revive_Countdown> _countdown;
    bool _isRevive = false;
};

}  // namespace Game
