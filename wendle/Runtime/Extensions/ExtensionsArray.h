#pragma once

#include <iterator>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/core/Random.h"

/// For anything that can be indexed. What must return an element throws when there is none.
namespace Wendle::ExtensionsArray {

int CountOfSome(const auto& array) {
    if (std::empty(array)) {
        throw std::out_of_range("an element of an empty list was asked for");
    }
    return static_cast<int>(std::size(array));
}

auto& GetClamp(auto& array, int index) {
    return array[Platform::Clamp(index, 0, CountOfSome(array) - 1)];
}

auto& First(auto& array) {
    return GetClamp(array, 0);
}

auto& Last(auto& array) {
    return array[CountOfSome(array) - 1];
}

/// Wraps at both ends: -1 is the last index.
int GetLoopIndex(const auto& array, int index) {
    const int count = CountOfSome(array);
    return index % count < 0 ? index % count + count : index % count;
}

auto& GetLoop(auto& array, int index) {
    return array[GetLoopIndex(array, index)];
}

void SetLoop(auto& array, int index, auto item) {
    GetLoop(array, index) = std::move(item);
}

auto& GetRandom(auto& array) {
    return array[Platform::Random::Range(0, CountOfSome(array))];
}

/// A default element for an index outside the array.
auto GetTry(const auto& array, int index) {
    return index >= 0 && index < std::ssize(array) ? array[index] : std::remove_cvref_t<decltype(array[0])>{};
}

template <class T>
[[nodiscard]] std::vector<T> Resize(std::vector<T> array, int size, const std::type_identity_t<T>& defaultValue) {
    array.resize(size, defaultValue);
    return array;
}

void SwapElements(auto& array, int index0, int index1) {
    if (index0 < 0 || index1 < 0 || index0 >= std::ssize(array) || index1 >= std::ssize(array)) {
        throw std::out_of_range("an element outside the list cannot be swapped");
    }
    std::swap(array[index0], array[index1]);
}

/// From 0 up to but not including `bound`, each equally likely, from the cryptographic source.
int DrawCryptographic(int bound);

void Shuffle(auto& array) {
    for (int left = static_cast<int>(std::size(array)); left > 1; --left) {
        SwapElements(array, DrawCryptographic(left), left - 1);
    }
}

}  // namespace Wendle::ExtensionsArray
