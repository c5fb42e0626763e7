/*
 * Declares a block of three observable switches, reached through static accessors on one shared
 * instance. Each accessor returns a reference, so a caller that sets the value changes the block
 * itself.
 */
#pragma once

#include "wendle/Runtime/Core/WValue.h"
#include "wendle/Runtime/Data/WDataBlock.h"

namespace Game {

/// The debug menu's switches for ads.
class DataAds final : public Wendle::WDataBlock<DataAds> {
public:
    static void Describe(Platform::Fields<DataAds>& fields);

    static Wendle::WValue<bool>& rewardEnabled() { return *instance()->_rewardEnabled; }
    static Wendle::WValue<bool>& interEnabled() { return *instance()->_interEnabled; }
    static Wendle::WValue<bool>& bannerEnabled() { return *instance()->_bannerEnabled; }

    void Init() override;

private:
    // Null until loaded or filled by Init; the accessors dereference these without a check.
    std::unique_ptr<Wendle::WValue<bool>> _rewardEnabled;
    std::unique_ptr<Wendle::WValue<bool>> _interEnabled;
    std::unique_ptr<Wendle::WValue<bool>> _bannerEnabled;
};

}  // namespace Game
