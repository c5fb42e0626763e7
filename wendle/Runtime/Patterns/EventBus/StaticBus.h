#pragma once

#include "platform/core/Event.h"
#include "platform/core/RunState.h"
#include "wendle/Runtime/Patterns/EventBus/IEvent.h"

namespace Wendle {

/// The game-wide channel of one kind of message. A post is delivered at once, in the order of subscription.
///
///     StaticBus<Event_Booster>::Subscribe(this, &Player::StaticBus_Booster);
///     StaticBus<Event_Booster>::Post({config, true});
///
/// A handler takes a `const T*`, which is null for a post without a message, or it takes nothing.
template <Message T>
class StaticBus {
public:
    template <class... Handler>
    static void Subscribe(Handler... handler) {
        s_Action().Add(handler...);
    }

    template <class... Handler>
    static void Unsubscribe(Handler... handler) {
        s_Action().Remove(handler...);
    }

    static void Post(const T& message) { s_Action().Raise(&message); }
    static void Post() { s_Action().Raise(nullptr); }

private:
    static Platform::Event<const T*>& s_Action() {
        return Platform::RunState<Platform::Event<const T*>, StaticBus>::Get();
    }
};

}  // namespace Wendle
