#pragma once

#include "platform/scene/Component.h"

namespace Game {

/// A target to practise against: it sends every ball that touches it to the player.
class Parrix_DummyTest final : public Platform::Component {
private:
    void OnTriggerBegin(Platform::Collider& other) override;
};

}  // namespace Game
