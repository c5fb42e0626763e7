#pragma once

#include <any>
#include <functional>
#include <stdexcept>
#include <vector>

#include "nollex/Event/BaseEvent.h"
#include "platform/core/Object.h"

namespace Nollex {

/// The arguments of a push. An event object travels as a `const BaseEvent*`.
using EventDatas = std::vector<std::any>;

/// A method that can be called with a list of values. The call throws when they do not match its parameters.
class EventHandler {
public:
    EventHandler() = default;

    template <class Class, class... Parameters>
    EventHandler(void (Class::*method)(Parameters...))
        : _call([method](Platform::Object& target, const EventDatas& datas) {
              if (datas.size() != sizeof...(Parameters)) {
                  throw std::invalid_argument(target.Path() + " was pushed the wrong number of values");
              }
              Call(dynamic_cast<Class&>(target), method, datas, std::index_sequence_for<Parameters...>{});
          }) {}

    explicit operator bool() const { return _call != nullptr; }
    void operator()(Platform::Object& target, const EventDatas& datas) const { _call(target, datas); }

private:
    template <class Class, class... Parameters, size_t... Indices>
    static void Call(Class& target, void (Class::*method)(Parameters...), const EventDatas& datas,
                     std::index_sequence<Indices...>) {
        (target.*method)(Unpack<std::decay_t<Parameters>>(datas[Indices])...);
    }

    template <class Value>
    static const Value& Unpack(const std::any& data) {
        if constexpr (std::is_base_of_v<BaseEvent, Value>) {
            return dynamic_cast<const Value&>(*std::any_cast<const BaseEvent*>(data));
        } else {
            return std::any_cast<const Value&>(data);
        }
    }

    std::function<void(Platform::Object&, const EventDatas&)> _call;
};

}  // namespace Nollex
