#pragma once

#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/ui/Pointer.h"

namespace Game {

/// Raises the presses on its object as events.
class UIPointerClick : public Platform::Component, public Platform::IPressHandler {
public:
    void OnPointerDown(const Platform::Pointer&) override { eventDown.Raise(); }
    void OnPointerUp(const Platform::Pointer&) override { eventUp.Raise(); }

    Platform::Event<> eventDown;
    Platform::Event<> eventUp;
};

}  // namespace Game
