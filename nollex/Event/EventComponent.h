#pragma once

#include "nollex/Event/EventManager.h"
#include "platform/scene/Component.h"

namespace Nollex {

/// A public member of a class, with what is declared about it.
struct MemberDeclaration {
    std::string name;
    std::vector<std::any> attributes;
    EventHandler handler;  ///< Empty for a member that is no method.
};

/// A component that answers named events from its waking until its destruction. A subclass says which:
///
///     void DeclareMembers(std::vector<MemberDeclaration>& members) const override {
///         members.push_back({"Open", {EventAttribute{"open"}, EventAttribute{"alarm"}}, &Door::Open});
///     }
class EventComponent : public Platform::Component {
public:
    void LoadEvents();
    void ClearEvents();
    void PushEvent(const BaseEvent& baseEvent) { EventManager::PushEvent(baseEvent); }

    // Of this object's class, those with a declaration of the given kind.
    std::vector<MemberDeclaration> GetMethodsWithAttribute(const std::type_info& attributeType) const;
    std::vector<MemberDeclaration> GetMembersWithAttribute(const std::type_info& attributeType) const;

protected:
    /// An override calls its base first.
    virtual void DeclareMembers(std::vector<MemberDeclaration>& /*members*/) const {}

    void OnWake() override { LoadEvents(); }
    void OnDestroy() override { ClearEvents(); }

private:
    std::map<std::string, EventHandler> eventDicInThis;
};

}  // namespace Nollex
