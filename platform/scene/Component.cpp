/*
 * Moves a component through its life and runs its callbacks under `RunGuarded`. `_stage` records
 * whether it has woken or ended, and `_isLive` whether it last heard `OnEnable` or `OnDisable`.
 * `SceneObject` asks for a wake first and an enable second, since only an awake component can go
 * live.
 */
#include "platform/scene/Component.h"

#include "platform/core/Log.h"
#include "platform/core/TypeName.h"
#include "platform/fields/Type.h"
#include "platform/flow/Wait.h"
#include "platform/scene/Transform.h"
#include "platform/scene/World.h"

namespace Platform {
namespace {

Flow<> CallLater(Component& owner, const Method* method, float seconds) {
    if (seconds > 0.f) {
        co_await Seconds(seconds);
    } else {
        // A delay of zero or less still waits for the next frame, so the method never runs inside
        // `CallAfter`.
        co_await NextFrame();
    }
    method->Call(owner);
}

}  // namespace

std::string Component::Path() const {
    return fmt::format("{} ({})", _object ? _object->Path() : "", ShortName(typeid(*this)));
}

void Component::SetEnabled(bool isEnabled) {
    _isEnabled = isEnabled;
    if (_object) {
        EnableOrDisableIfDue();
    }
}

void Component::CallAfter(std::string_view method, float seconds) {
    const Method* found = Type::Of(*this).FindMethod(method);
    if (!found) {
        throw std::logic_error(fmt::format("{} lists no method {} in its field table", Path(), method));
    }
    CallLater(*this, found, seconds).Forget();
}

void Component::WakeIfDue() {
    if (_stage != Stage::Asleep || _isDoomed || !_object->activeInHierarchy()) {
        return;
    }
    _stage = Stage::Waking;
    RunGuarded(this, [this] { OnWake(); });
    // `OnWake` may have led to `End`, and a component that is `Ended` must not become `Awake`
    // again.
    if (_stage == Stage::Waking) {
        _stage = Stage::Awake;
    }
}

void Component::EnableOrDisableIfDue() {
    const bool isLive = isAwake() && _isEnabled && !_isDoomed && _object->activeInHierarchy();
    if (isLive == _isLive) {
        return;
    }
    // Set before the callback, so if `OnEnable` calls `SetEnabled(false)`, the nested call sees a
    // change and runs `OnDisable`.
    _isLive = isLive;
    if (isLive) {
        World::Enrol(*this);
    }
    RunGuarded(this, [&] {
        if (isLive) {
            OnEnable();
        } else {
            OnDisable();
        }
    });
}

void Component::End() {
    // Marked first, so a second call finds `Ended` and `OnDestroy` cannot run twice.
    const Stage stage = std::exchange(_stage, Stage::Ended);
    if (stage == Stage::Waking || stage == Stage::Awake) {
        RunGuarded(this, [this] { OnDestroy(); });
    }
}

}  // namespace Platform
