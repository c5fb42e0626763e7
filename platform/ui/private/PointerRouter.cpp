/*
 * Turns touches and keys into calls on UI handlers. `Step` routes the touches first, through
 * `Land`, `Move` and `Lift`, and then reads the key bindings. A record for each finger holds what
 * it pressed, may drag and hovers over, and which components heard the press or drag begin, so
 * that the end reaches those same ones. Records are reused, never erased.
 */
#include "platform/ui/private/PointerRouter.h"

#include <algorithm>
#include <utility>

#include "platform/core/RunState.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/KeyBinding.h"
#include "platform/ui/Ui.h"
#include "platform/ui/UiRect.h"

namespace Platform {
namespace {

constexpr float kTapSlack = 14.f;  ///< Units that a finger may slide before a drag takes it away from a press.

// The room made before play. More fingers, handlers on one object or key bindings cost memory as they come.
constexpr size_t kFingers = 5;
constexpr size_t kHearers = 8;
constexpr size_t kBindings = 16;

// Climbs from the object, itself included, to the nearest with an enabled handler of this type.
// Null when there is none.
template <class Handler>
SceneObject* NearestWith(SceneObject* object) {
    const auto isHandler = [](const auto& component) {
        return component->enabled() && dynamic_cast<Handler*>(component.get());
    };
    while (object && std::ranges::none_of(object->components(), isHandler)) {
        object = object->parent();
    }
    return object;
}

bool RefusesPresses(const std::unique_ptr<Component>& component) {
    const auto* handler = dynamic_cast<const IPressHandler*>(component.get());
    return handler && !handler->acceptsPresses();
}

}  // namespace

PointerRouter::PointerRouter() : _fingers(kFingers) {
    bindings.reserve(kBindings);
    _reading.reserve(kBindings);
    for (Finger& finger : _fingers) {
        finger.pressHearers.reserve(kHearers);
        finger.dragHearers.reserve(kHearers);
    }
}

PointerRouter& PointerRouter::current() {
    return RunState<PointerRouter>::Get();
}

PointerRouter::Receivers PointerRouter::Resolve(const Vector2& pixel) {
    const UiHit hit = Ui::HitTest(pixel);
    if (!hit.target || !hit.isInteractable) {
        return {};
    }
    SceneObject* pressed = NearestWith<IPressHandler>(hit.target->sceneObject().get());
    // One refusing handler drops the press for the whole object, and its parents are not tried
    // instead. The drag is looked up apart from this, so a list can still be dragged by a button
    // that refuses.
    if (pressed && std::ranges::any_of(pressed->components(), RefusesPresses)) {
        pressed = nullptr;
    }
    return {pressed, NearestWith<IDragHandler>(hit.target->sceneObject().get())};
}

void PointerRouter::Step() {
    for (const Touch& touch : Input::touches()) {
        Route(touch);
    }
    // A key press may show or hide controls, and must not also work one that it has just shown.
    _reading = bindings;
    for (const Ref<KeyBinding>& binding : _reading) {
        // An earlier binding may have destroyed or disabled this one since the copy was made.
        if (binding && binding->isActiveAndEnabled()) {
            RunGuarded(binding.get(), [&] { binding->ReadKeys(); });
        }
    }
}

void PointerRouter::Route(const Touch& touch) {
    const Pointer pointer{touch.finger, touch.position, touch.movement};
    const auto finger = std::ranges::find(_fingers, touch.finger, &Finger::id);
    if (finger != _fingers.end() && touch.phase == Touch::Phase::Move) {
        Move(*finger, pointer);
    } else if (finger != _fingers.end()) {
        // A finger that lands while still on record is lifted here first, without a click, so that
        // its old hearers are released before it lands anew. Only a true Up may click.
        Lift(*finger, pointer, touch.phase == Touch::Phase::Up);
        finger->id.reset();
    }
    if (touch.phase == Touch::Phase::Down) {
        const auto spare = std::ranges::find_if(_fingers, [](const Finger& record) { return !record.id; });
        Land(spare != _fingers.end() ? *spare : _fingers.emplace_back(), pointer);
    }
}

void PointerRouter::Land(Finger& finger, const Pointer& pointer) {
    static_cast<Receivers&>(finger) = Resolve(pointer.position);
    finger.id = pointer.finger;
    finger.downAt = pointer.position;
    finger.isDragging = false;
    Hover(finger, finger.pressed, pointer);
    SendToHandlers(finger.pressed, &IPressHandler::OnPointerDown, pointer, &finger.pressHearers);
}

void PointerRouter::Move(Finger& finger, const Pointer& pointer) {
    if (finger.dragged && finger.dragged->activeInHierarchy()) {
        const bool stealsPress = finger.pressed && finger.pressed != finger.dragged;
        // On a window of 1920 by 1080 a unit is 1.5 pixels, so the slack is 21 pixels. Once the
        // drag has taken over, `pressed` is null and the distance no longer matters. Where one
        // object takes both, the drag begins at the first move and the press goes on.
        if (stealsPress && Distance(pointer.position, finger.downAt) < kTapSlack * UiRect::pixelsPerUnit()) {
            return;
        }
        if (stealsPress) {
            finger.pressed = nullptr;
            SendEnd(finger.pressHearers, &IPressHandler::OnPointerUp, pointer);
        }
        if (!std::exchange(finger.isDragging, true)) {
            SendToHandlers(finger.dragged, &IDragHandler::OnDragBegin, pointer, &finger.dragHearers);
        }
        SendToHandlers(finger.dragged, &IDragHandler::OnDrag, pointer);
    }
    Hover(finger, Resolve(pointer.position).pressed, pointer);
}

void PointerRouter::Lift(Finger& finger, const Pointer& pointer, bool mayClick) {
    // Settled before anyone hears of the lift, since a handler may move or hide what is under the
    // finger. A press lost to a drag is null by now, so it cannot match a control.
    const bool clicks = mayClick && Resolve(pointer.position).pressed == finger.pressed;
    SendEnd(finger.pressHearers, &IPressHandler::OnPointerUp, pointer);
    if (clicks) {
        SendToHandlers(finger.pressed, &IPressHandler::OnPointerClick, pointer);
    }
    SendEnd(finger.dragHearers, &IDragHandler::OnDragEnd, pointer);
    Hover(finger, nullptr, pointer);
}

void PointerRouter::Hover(Finger& finger, Ref<SceneObject> object, const Pointer& pointer) {
    if (object != finger.hovered) {
        // The record changes before the handlers run, and the old object hears of the exit before
        // the new one hears of the entry. Either may be null, which `SendToHandlers` skips.
        SendToHandlers(std::exchange(finger.hovered, object), &IPressHandler::OnPointerExit, pointer);
        SendToHandlers(object, &IPressHandler::OnPointerEnter, pointer);
    }
}

}  // namespace Platform
