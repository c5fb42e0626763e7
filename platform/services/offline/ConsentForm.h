#pragma once

#include <functional>

#include "platform/scene/Component.h"

namespace Platform {

/// The form on which the player allows or refuses ads. Its buttons are wired to `Answer`. The game runs on beneath it,
/// and it stays through scene changes.
class ConsentForm final : public Component {
public:
    static void Describe(Fields<ConsentForm>& fields);

    static void Open(std::function<void(bool isAllowed)> onAnswer);

private:
    void Answer(bool isAllowed);

    std::function<void(bool)> _onAnswer;
};

}  // namespace Platform
