/*
 * Keeps listeners outside the bus objects: the member templates of a bus pass `*this` to a static
 * dispatcher for the message type, which finds that bus's channel by its address. The first
 * subscription makes the channel; posting or unsubscribing where there is none does nothing. The
 * read-only base can only add and remove handlers, and posting comes with the derived interface,
 * so a reference to the base lets code listen but not send.
 */
#pragma once

// Channels that belong to one bus object. Handlers are as for `StaticBus`.

#include <list>

#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/core/RunState.h"
#include "wendle/Runtime/Patterns/EventBus/IEvent.h"

namespace Wendle {

class IReadOnlyEventBus;

/// Holds every bus's listeners for one kind of message.
template <Message T>
class EventBusDispatcher {
public:
    using Handler = Platform::Callback<const T*>;

    static void Subscribe(const IReadOnlyEventBus& bus, Handler handler) {
        Platform::Event<const T*>* channel = Find(bus);
        (channel ? *channel : s_Actions().emplace_back(&bus).channel).Add(std::move(handler));
    }

    static void Unsubscribe(const IReadOnlyEventBus& bus, const Handler& handler) {
        if (Platform::Event<const T*>* channel = Find(bus)) {
            channel->Remove(handler);
        }
    }

    static void Dispatch(const IReadOnlyEventBus& bus, const T* message) {
        if (const Platform::Event<const T*>* channel = Find(bus)) {
            channel->Raise(message);
        }
    }

private:
    struct Entry {
        Platform::Ref<const IReadOnlyEventBus> bus;
        Platform::Event<const T*> channel;
    };

    // A list, so that adding an entry moves no other: a channel being raised stays in place when
    // one of its handlers subscribes to another bus.
    static std::list<Entry>& s_Actions() { return Platform::RunState<std::list<Entry>>::Get(); }

    // Compares identity in a linear search, so the cost grows with the number of buses that have
    // had listeners for `T`.
    static Platform::Event<const T*>* Find(const IReadOnlyEventBus& bus) {
        for (Entry& entry : s_Actions()) {
            if (entry.bus == &bus) {
                return &entry.channel;
            }
        }
        return nullptr;
    }
};

/// A bus as those see it who may only listen.
class IReadOnlyEventBus : public Platform::Object {
public:
    template <Message T, class... Handler>
    void Subscribe(Handler... handler) {
        EventBusDispatcher<T>::Subscribe(*this, {handler...});
    }

    template <Message T, class... Handler>
    void Unsubscribe(Handler... handler) {
        EventBusDispatcher<T>::Unsubscribe(*this, {handler...});
    }

protected:
    IReadOnlyEventBus() = default;
};

class IEventBus : public IReadOnlyEventBus {
public:
    template <Message T>
    void Post(const T& message) {
        // Handlers get the address of the caller's own object, so one that needs the message after
        // the post must copy it.
        EventBusDispatcher<T>::Dispatch(*this, &message);
    }

    template <Message T>
    void Post() {
        EventBusDispatcher<T>::Dispatch(*this, nullptr);
    }

protected:
    IEventBus() = default;
};

class EventBus final : public IEventBus {};

}  // namespace Wendle
