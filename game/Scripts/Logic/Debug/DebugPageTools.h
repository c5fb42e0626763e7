#pragma once

#include "platform/debug/DebugPage.h"

namespace Game {

/// Links to the engine's diagnostic pages.
class DebugPageTools final : public Platform::DebugPage {
public:
    std::string Title() const override { return "Tools"; }
    void Initialize() override;
};

}  // namespace Game
