#pragma once

// What the blocks' `Init` does to a loaded value. A save file can be well formed and still make no sense.

#include <map>
#include <memory>
#include <string>

#include "platform/math/Scalar.h"
#include "wendle/Runtime/Core/WValue.h"

namespace Game::SavedValues {

/// Far beyond anything a player reaches, and far short of where adding to it overflows.
constexpr int kLargestCount = 1'000'000;

template <class T>
void FillIfMissing(std::unique_ptr<Wendle::WValue<T>>& value, T fallback) {
    if (!value) {
        value = std::make_unique<Wendle::WValue<T>>(fallback);
    }
}

inline void MendCount(int& count) {
    count = Platform::Clamp(count, 0, kLargestCount);
}

/// -1 means none yet.
inline void MendCheckpoint(std::unique_ptr<Wendle::WValue<int>>& index) {
    FillIfMissing(index, -1);
    index->SetValue(Platform::Clamp(index->value(), -1, kLargestCount));
}

inline void MendVolume(std::unique_ptr<Wendle::WValue<float>>& volume) {
    FillIfMissing(volume, 1.f);
    volume->SetValue(std::isnan(volume->value()) ? 1.f : Platform::Clamp01(volume->value()));
}

/// The record of that name, which is added when it is missing.
template <class Record>
Record& RecordOf(std::map<std::string, std::unique_ptr<Record>>& records, const std::string& name) {
    std::unique_ptr<Record>& record = records[name];
    if (!record) {
        record = std::make_unique<Record>();
    }
    return *record;
}

}  // namespace Game::SavedValues
