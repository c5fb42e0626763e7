#pragma once

// The two ways into the debug menu. Neither is something that a player does by chance.

#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Pointer.h"

namespace Game {

/// Opens and closes the menu with a key.
class DebugMenuKey final : public Platform::Component {
public:
    static void Describe(Platform::Fields<DebugMenuKey>& fields);

private:
    void OnFrame() override;

    std::string _key = "F1";
};

/// Opens the menu when a finger rests on its object.
class DebugMenuLongPress final : public Platform::Component, public Platform::IPressHandler {
public:
    static void Describe(Platform::Fields<DebugMenuLongPress>& fields);

    void OnPointerDown(const Platform::Pointer&) override;
    void OnPointerUp(const Platform::Pointer&) override { _timer.Kill(); }
    void OnPointerExit(const Platform::Pointer&) override { _timer.Kill(); }

private:
    float _seconds = 1.f;  ///< Unscaled.

    Platform::Tween _timer;
};

}  // namespace Game
