#pragma once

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
        auto list = std::make_shared<List>();
        if (_list) {
            list->reserve(_list->size() + 1);
            for (const Handler& kept : *_list) {
                if (kept) {
                    list->push_back(kept);
                }
            }
        }
        list->push_back(std::move(handler));
        _list = std::move(list);
    }

    /// Removes the last added callback that equals this one, if there is one.
    void Remove(const Handler& handler) {
        for (size_t index = _list ? _list->size() : 0; index-- > 0;) {
            if ((*_list)[index] == handler) {
                auto list = std::make_shared<List>(*_list);
                list->erase(list->begin() + static_cast<std::ptrdiff_t>(index));
                _list = std::move(list);
                return;
            }
        }
    }

    template <class Owner, class Function>
    void Add(Owner* owner, Function function) {
        Add(Handler{owner, std::move(function)});
    }

    template <class Owner, class Method>
    void Remove(Owner* owner, Method method) {
        static_assert(std::is_member_function_pointer_v<Method>, "a lambda cannot be removed");
        Remove(Handler{owner, method});
    }

    void Clear() { _list.reset(); }

    void Raise(Args... args) const {
        if (const std::shared_ptr<const List> list = _list) {
            for (const Handler& handler : *list) {
                handler(args...);
            }
        }
    }

private:
    using List = std::vector<Handler>;

    std::shared_ptr<const List> _list;
};

}  // namespace Platform
