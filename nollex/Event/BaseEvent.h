#pragma once

#include <string>

namespace Nollex {

/// Declares the name of an event class, or a name that a handler answers.
struct EventAttribute {
    const char* messageName = "";
    bool log = false;
};

/// The base of an event's payload:
///
///     struct DoorOpened : BaseEvent {
///         static constexpr EventAttribute kAttribute{"door_opened"};
///         DoorOpened() : BaseEvent(kAttribute) {}
///     };
class BaseEvent {
public:
    virtual ~BaseEvent() = default;

    std::string messageName() const { return _attribute.messageName; }
    bool log() const { return _attribute.log; }

protected:
    explicit BaseEvent(EventAttribute attribute = {}) : _attribute(attribute) {}

private:
    EventAttribute _attribute;
};

}  // namespace Nollex
