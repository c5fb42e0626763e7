#pragma once

#include <map>
#include <string>
#include <typeindex>

#include "nollex/Event/EventHandler.h"
#include "platform/core/Ref.h"

namespace Nollex {

/// Delivers events by name to whatever has registered for them. Main thread only.
class EventManager {
public:
    static constexpr const char* TAG = "EventManager";

    /// Throws when the target already has a handler under that name.
    static void AddEvent(const std::string& eventName, Platform::Ref<Platform::Object> target, EventHandler handler);
    static void RemoveEvent(const std::string& eventName, Platform::Ref<Platform::Object> target);

    /// Calls the handlers in the order they registered, as they stood when the push began. What one of them throws ends
    /// the push and reaches the caller.
    static void PushEvent(const std::string& eventName, const EventDatas& datas = {});
    static void PushEvent(const BaseEvent& baseEvent);

    /// Fills `eventMap` with the classes that have an `EventRegistration`. Throws when two share a name.
    static void Init();
    static const std::map<std::string, std::type_index>& eventMap();

    // For `EventRegistration`.

    static void Declare(EventAttribute attribute, std::type_index eventClass);
};

/// Makes an event class known to `EventManager::Init` before `main` runs.
template <class EventClass>
struct EventRegistration {
    EventRegistration() { EventManager::Declare(EventClass::kAttribute, typeid(EventClass)); }
};

}  // namespace Nollex
