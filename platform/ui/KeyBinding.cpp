/*
 * Acts as a finger on the middle of its object, driven by keys. A binding is listed with the
 * pointer router while enabled, and each `ReadKeys` turns key states into presses and directions
 * for the handlers on its object. `_isPressed` and `_direction` remember what was begun, so that
 * it is also ended.
 */
#include "platform/ui/KeyBinding.h"

#include <algorithm>

#include "platform/device/Input.h"
#include "platform/fields/Fields.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/private/PointerRouter.h"

namespace Platform {
namespace {

const Registration<KeyBinding> kRegistration;

constexpr int kKeyFinger = -1;

bool AnyDown(const std::vector<std::string>& keys) {
    return std::ranges::any_of(keys, Input::IsKeyDown);
}

Pointer PointerOn(const KeyBinding& binding) {
    return {.finger = kKeyFinger, .position = binding.GetComponent<UiRect>()->pixelCenter()};
}

}  // namespace

void KeyBinding::Describe(Fields<KeyBinding>& fields) {
    fields.Add("_press", &KeyBinding::_press);
    fields.Add("_left", &KeyBinding::_left);
    fields.Add("_right", &KeyBinding::_right);
    fields.Add("_down", &KeyBinding::_down);
    fields.Add("_up", &KeyBinding::_up);
    fields.Add("_hint", &KeyBinding::_hint);
}

void KeyBinding::OnEnable() {
    PointerRouter::current().bindings.push_back(this);
    if (_hint) {
        _hint->SetActive(!Input::hasTouchScreen());
    }
}

void KeyBinding::OnDisable() {
    std::erase(PointerRouter::current().bindings, this);
    // Ends whatever the keys began, without a click, so no handler stays pressed or steered.
    Release(false);
    Steer({});
}

void KeyBinding::ReadKeys() {
    if (_hint && _hint->activeSelf() == Input::hasTouchScreen()) {
        _hint->SetActive(!Input::hasTouchScreen());
    }
    if (std::ranges::any_of(_press, Input::WasKeyPressed) && IsReachable()) {
        // With two keys bound, the second may go down while the first is held. The first press
        // then ends with a click, so each down keeps its own up.
        Release(true);
        Press();
    }
    if (_isPressed && !AnyDown(_press)) {
        // A press whose control has since been covered still ends, but unclicked.
        Release(IsReachable());
    }
    // Opposite keys cancel out: left and right together give 0.
    const Vector2 direction{AnyDown(_right) - AnyDown(_left), AnyDown(_up) - AnyDown(_down)};
    Steer(direction != Vector2{} && IsReachable() ? direction : Vector2{});
}

bool KeyBinding::IsReachable() const {
    return PointerRouter::Resolve(PointerOn(*this).position).pressed == sceneObject();
}

void KeyBinding::Press() {
    _isPressed = true;
    SendToHandlers(sceneObject(), &IPressHandler::OnPointerDown, PointerOn(*this), &_pressHearers);
}

void KeyBinding::Release(bool clicks) {
    // Cleared before any handler runs, so one that disables this binding does not cause a second
    // up.
    if (!std::exchange(_isPressed, false)) {
        return;
    }
    const Ref<SceneObject> control = sceneObject();
    const Pointer pointer = PointerOn(*this);
    SendEnd(_pressHearers, &IPressHandler::OnPointerUp, pointer);
    if (clicks) {
        SendToHandlers(control, &IPressHandler::OnPointerClick, pointer);
    }
}

void KeyBinding::Steer(const Vector2& direction) {
    // The exchange has to come first, or a non-zero direction would skip storing it. After the
    // keys are let go, one zero is sent and then nothing.
    if (std::exchange(_direction, direction) != Vector2{} || direction != Vector2{}) {
        SendToHandlers(sceneObject(), &IKeyDirectionHandler::OnKeyDirection, direction);
    }
}

}  // namespace Platform
