#pragma once

#include "wendle/Runtime/UI/UITextBase.h"

namespace Game {

/// Writes the game's version into the label beside it.
class VersionLabel final : public Wendle::UITextBase {
private:
    void OnEnable() override;
};

}  // namespace Game
