#pragma once

#include <vector>

#include "wendle/Runtime/Extensions/ExtensionsArray.h"

/// For lists that grow and shrink. A list that may be missing is passed by pointer.
namespace Wendle::ExtensionsList {

using ExtensionsArray::First;
using ExtensionsArray::GetClamp;
using ExtensionsArray::GetLoop;
using ExtensionsArray::GetLoopIndex;
using ExtensionsArray::GetRandom;
using ExtensionsArray::Last;
using ExtensionsArray::SetLoop;

/// A list of each element's own `Clone()`.
template <class T>
std::vector<T> Clone(const std::vector<T>& list) {
    std::vector<T> clones;
    for (const T& element : list) {
        if constexpr (requires { element->Clone(); }) {
            clones.push_back(element->Clone());
        } else {
            clones.push_back(element.Clone());
        }
    }
    return clones;
}

template <class T>
bool IsNullOrEmpty(const std::vector<T>* list) {
    return !list || list->empty();
}

template <class T>
bool IsOutOfBounds(const std::vector<T>* list, int index) {
    return !list || index < 0 || index >= std::ssize(*list);
}

/// Takes off the last element; a default one when the list is empty.
template <class T>
T Pop(std::vector<T>& list) {
    if (list.empty()) {
        return T{};
    }
    T last = std::move(list.back());
    list.pop_back();
    return last;
}

template <class T>
void Resize(std::vector<T>& list, int newSize, const std::type_identity_t<T>& defaultValue) {
    list.resize(newSize, defaultValue);
}

template <class T>
void Swap(std::vector<T>& list, int indexA, int indexB) {
    ExtensionsArray::SwapElements(list, indexA, indexB);
}

template <class T>
void Shuffle(std::vector<T>& list) {
    Platform::RandomGenerator generator(Platform::Random::FreshSeed());
    for (int left = static_cast<int>(list.size()); left > 1; --left) {
        Swap(list, generator.Next(left), left - 1);
    }
}

}  // namespace Wendle::ExtensionsList
