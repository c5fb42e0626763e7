#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/core/Callback.h"

namespace Platform {

/// A list of callbacks that are called in the order they were added.
///
///     character->eventDie.Add(this, &Player::Character_EventDie);
///     eventDie.Raise();
///
/// A raise walks the list as it stood when the raise began and allocates nothing; a handler may add, remove, raise
/// again or destroy the event itself. A callback whose owner is gone is skipped. An exception ends the raise and
/// reaches whoever raised it.
template <class... Args>
class Event {
public:
    using Handler = Callback<Args...>;

    void Add(Handler handler) {
        List& list = Writable();
        std::erase_if(list, [](const Handler& kept) { return !kept; });
        list.push_back(std::move(handler));
    }

    /// Removes the last added callback that equals this one, if there is one.
    void Remove(const Handler& handler) {
        for (size_t index = _list ? _list->size() : 0; index-- > 0;) {
            if ((*_list)[index] == handler) {
                List& list = Writable();
                list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
                return;
            }
        }
    }

    /// Makes room for this many callbacks in all, for an event that will be subscribed to where nothing else is made.
    void Reserve(size_t count) { Writable().reserve(count); }

    template <class Owner, class Function>
    void Add(Owner* owner, Function function) {
        Add(Handler{owner, std::move(function)});
    }

    template <class Owner, class Method>
    void Remove(Owner* owner, Method method) {
        static_assert(std::is_member_function_pointer_v<Method>, "a lambda cannot be removed");
        Remove(Handler{owner, method});
    }

    void Clear() {
        if (_list && _list.use_count() == 1) {
            _list->clear();
        } else {
            _list.reset();
        }
    }

    void Raise(Args... args) const {
        if (const std::shared_ptr<const List> list = _list) {
            for (const Handler& handler : *list) {
                handler(args...);
            }
        }
    }

private:
    using List = std::vector<Handler>;

    /// The list to change. A raise holds on to the list it walks, and is left that one while this takes a copy.
    List& Writable() {
        if (!_list) {
            _list = std::make_shared<List>();
        } else if (_list.use_count() > 1) {
            _list = std::make_shared<List>(*_list);
        }
        return *_list;
    }

    std::shared_ptr<List> _list;
};

}  // namespace Platform
