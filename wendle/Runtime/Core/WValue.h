#pragma once

#include "platform/core/Event.h"

namespace Platform {
template <class T>
class Fields;
}

namespace Wendle {

/// A value that tells whoever listens when it changes.
template <class T>
class WValue {
public:
    WValue() = default;
    explicit WValue(T defaultValue) : _value(defaultValue) {}

    static void Describe(Platform::Fields<WValue>& fields) { fields.Add("_value", &WValue::_value); }

    T value() const { return _value; }

    /// Does nothing for an equal value. One not-a-number equals another.
    void SetValue(T value) {
        const bool areBothNotANumber = value != value && _value != _value;
        if (value != _value && !areBothNotANumber) {
            _value = value;
            eventValueChanged.Raise(value);
        }
    }

    Platform::Event<T> eventValueChanged;

private:
    T _value{};
};

}  // namespace Wendle
