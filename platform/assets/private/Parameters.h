#pragma once

#include <string_view>

#include "platform/fields/Data.h"

namespace Platform {

/// The values that `$name` stands for while one use of a template is being built.
class Parameters {
public:
    /// Adds a value, or hides an earlier one of that name.
    void Define(std::string name, Data value);

    /// A copy of `data` with every `$name`, `$name.x`, "text with ${name}" and `= arithmetic` worked out.
    Data Substitute(const Data& data) const;

    /// `name` is a parameter, or one followed by `.x`, `.y` or `.z`.
    const Data& Value(std::string_view name, const Data& asker) const;

private:
    void SubstituteIn(Data& data) const;

    Data _values = Data::Map();
};

}  // namespace Platform
