#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "platform/core/Log.h"
#include "platform/device/Input.h"
#include "platform/scene/Component.h"
#include "platform/ui/Pointer.h"

namespace Platform {

class KeyBinding;

/// Calls every enabled handler on an object, if that is still there, and adds it to `hearers`. What one throws is
/// logged.
template <class Handler, class Argument>
void SendToHandlers(Ref<SceneObject> object, void (Handler::*method)(const Argument&), Argument argument,
                    std::vector<Ref<Component>>* hearers = nullptr) {
    for (size_t index = 0; object && index < object->components().size(); ++index) {
        Component* component = object->components()[index].get();
        if (auto* handler = dynamic_cast<Handler*>(component); handler && component->enabled()) {
            if (hearers) {
                hearers->push_back(component);
            }
            RunGuarded(component, [&] { (handler->*method)(argument); });
        }
    }
}

/// Ends a press or a drag for exactly those that heard it begin, enabled or not, so that none is left holding a finger.
template <class Handler>
void SendEnd(std::vector<Ref<Component>>& hearers, void (Handler::*method)(const Pointer&), const Pointer& pointer) {
    for (const Ref<Component>& component : hearers) {
        if (auto* handler = dynamic_cast<Handler*>(component.get())) {
            RunGuarded(component.get(), [&] { (handler->*method)(pointer); });
        }
    }
    hearers.clear();
}

/// Turns what the fingers and keys did into pointer events.
class PointerRouter {
public:
    /// Who would hear of a finger.
    struct Receivers {
        Ref<SceneObject> pressed;
        Ref<SceneObject> dragged;
    };

    PointerRouter();

    static PointerRouter& current();
    static Receivers Resolve(const Vector2& pixel);

    void Step();

    std::vector<Ref<KeyBinding>> bindings;  ///< The enabled ones.

private:
    struct Finger : Receivers {
        std::optional<int>
            id;  ///< Empty once lifted. The record waits for the next finger, with the room in its lists.
        Vector2 downAt;
        Ref<SceneObject> hovered;
        bool isDragging = false;
        std::vector<Ref<Component>> pressHearers;
        std::vector<Ref<Component>> dragHearers;
    };

    void Route(const Touch& touch);
    static void Land(Finger& finger, const Pointer& pointer);
    static void Move(Finger& finger, const Pointer& pointer);
    static void Lift(Finger& finger, const Pointer& pointer, bool mayClick);
    static void Hover(Finger& finger, Ref<SceneObject> object, const Pointer& pointer);

    std::vector<Finger> _fingers;
    std::vector<Ref<KeyBinding>> _reading;  ///< `bindings` as it stood before the keys were read.
};

}  // namespace Platform
