#pragma once

#include <concepts>

namespace Wendle {

/// Marks a class as a message that a bus can carry.
struct IEvent {};

template <class T>
concept Message = std::derived_from<T, IEvent>;

}  // namespace Wendle
