/*
 * Connects the methods that a subclass declares to the event names attached to them. `LoadEvents`
 * registers each pair with `EventManager` and notes it in `eventDicInThis`, from which
 * `ClearEvents` later withdraws them. Loading twice without clearing throws, since the target is
 * already registered.
 */
#include "nollex/Event/EventComponent.h"

#include <algorithm>

namespace Nollex {

void EventComponent::LoadEvents() {
    for (const MemberDeclaration& method : GetMethodsWithAttribute(typeid(EventAttribute))) {
        // A method may carry several names and is registered once under each; attributes of other
        // types give a null pointer and are passed over.
        for (const std::any& attribute : method.attributes) {
            if (const auto* event = std::any_cast<EventAttribute>(&attribute)) {
                // Comes before the note below, so a name that is refused with an exception is not
                // recorded here.
                EventManager::AddEvent(event->messageName, this, method.handler);
                eventDicInThis[event->messageName] = method.handler;
            }
        }
    }
}

void EventComponent::ClearEvents() {
    for (const auto& [eventName, handler] : eventDicInThis) {
        EventManager::RemoveEvent(eventName, this);
    }
}

std::vector<MemberDeclaration> EventComponent::GetMethodsWithAttribute(const std::type_info& attributeType) const {
    std::vector<MemberDeclaration> members = GetMembersWithAttribute(attributeType);
    std::erase_if(members, [](const MemberDeclaration& member) { return !member.handler; });
    return members;
}

std::vector<MemberDeclaration> EventComponent::GetMembersWithAttribute(const std::type_info& attributeType) const {
    // Compares exact types: an attribute derived from the wanted one does not match.
    const auto isWanted = [&](const std::any& attribute) { return attribute.type() == attributeType; };
    std::vector<MemberDeclaration> members;
    DeclareMembers(members);
    std::erase_if(members,
                  [&](const MemberDeclaration& member) { return std::ranges::none_of(member.attributes, isWanted); });
    return members;
}

}  // namespace Nollex
