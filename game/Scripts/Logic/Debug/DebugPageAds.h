#pragma once

#include "platform/debug/DebugPage.h"

namespace Game {

/// Switches each kind of ad, and asks for one.
class DebugPageAds final : public Platform::DebugPage {
public:
    std::string Title() const override { return "Ads"; }
    void Initialize() override;
};

}  // namespace Game
