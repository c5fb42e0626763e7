/*
 * Keeps a list of listeners under each event name and calls them directly, within the push. Event
 * classes take a separate path: they are declared during static initialisation, and `Init` later
 * indexes them by name. Delivery does not consult that index, so a push works for names that no
 * class has declared.
 */
#include "nollex/Event/EventManager.h"

#include <algorithm>

#include "platform/core/RunState.h"

namespace Nollex {

using namespace Platform;

namespace {

struct Listener {
    Ref<Object> target;
    EventHandler handler;
};

struct State {
    std::map<std::string, std::type_index> eventMap;
    std::map<std::string, std::vector<Listener>> allEventDic;
};

State& state() {
    return RunState<State>::Get();
}

/// Not a run state: it is filled before `main`, and never changes afterwards.
std::vector<std::pair<EventAttribute, std::type_index>>& DeclaredClasses() {
    // Built on first use, because registrations in other source files may run before this file's
    // own globals exist.
    static std::vector<std::pair<EventAttribute, std::type_index>> classes;
    return classes;
}

}  // namespace

void EventManager::AddEvent(const std::string& eventName, Ref<Object> target, EventHandler handler) {
    std::vector<Listener>& listeners = state().allEventDic[eventName];
    // One target has at most one handler for a name, which lets `RemoveEvent` find it by target
    // alone.
    if (std::ranges::any_of(listeners, [&](const Listener& listener) { return listener.target == target; })) {
        throw std::logic_error(target->Path() + " already has a handler for " + eventName);
    }
    listeners.push_back({target, std::move(handler)});
}

void EventManager::RemoveEvent(const std::string& eventName, Ref<Object> target) {
    std::erase_if(state().allEventDic[eventName], [&](const Listener& listener) { return listener.target == target; });
}

void EventManager::PushEvent(const std::string& eventName, const EventDatas& datas) {
    // Copied, since a handler may add or remove listeners and so invalidate the list. One removed
    // during the push is still called if its target lives.
    const std::vector<Listener> listeners = state().allEventDic[eventName];
    for (const auto& [target, handler] : listeners) {
        // Tested just before each call, as an earlier handler may have destroyed this target.
        if (target) {
            handler(*target, datas);
        }
    }
}

void EventManager::PushEvent(const BaseEvent& baseEvent) {
    // Only a pointer travels. It is valid until the push returns, so a handler that needs the
    // event later must copy it.
    PushEvent(baseEvent.messageName(), {&baseEvent});
}

void EventManager::Init() {
    // Emptied first, or a second `Init` would collide with the names from the first.
    state().eventMap.clear();
    for (const auto& [attribute, eventClass] : DeclaredClasses()) {
        if (!state().eventMap.emplace(attribute.messageName, eventClass).second) {
            throw std::logic_error(std::string("two event classes are named ") + attribute.messageName);
        }
    }
}

const std::map<std::string, std::type_index>& EventManager::eventMap() {
    return state().eventMap;
}

void EventManager::Declare(EventAttribute attribute, std::type_index eventClass) {
    DeclaredClasses().emplace_back(attribute, eventClass);
}

}  // namespace Nollex
