#pragma once

#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/fields/Type.h"

namespace Platform {

struct WiredCall {
    Ref<Object> target;
    const Method* method = nullptr;
    bool hasOwnArgument = false;
    Argument argument;
};

using WiredCalls = std::vector<WiredCall>;

/// An event, with no argument or one number, that a data file can wire to methods listed in field tables:
///
///     _onFadeInStart: [{on: Curtain, call: SceneObject.SetActive, with: true}]
///     _onLoadProgress: [{on: Bar, call: Image.SetFill}]   # Without `with`, the event's own value is passed.
///
/// The wired calls come first, then the handlers that code has added.
template <class... Args>
class WiredEvent : private Event<Args...> {
public:
    using Event<Args...>::Add;
    using Event<Args...>::Remove;
    using Event<Args...>::Clear;
    using Event<Args...>::Reserve;

    WiredCalls& calls() { return _calls; }

    void Raise(Args... args) const {
        const Argument value{static_cast<double>(args)...};
        for (const WiredCall& call : _calls) {
            if (call.target) {
                call.method->Call(*call.target, call.hasOwnArgument ? call.argument : value);
            }
        }
        Event<Args...>::Raise(args...);
    }

private:
    WiredCalls _calls;
};

}  // namespace Platform
