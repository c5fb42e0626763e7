#pragma once

#include "platform/math/Vector.h"
#include "platform/scene/Component.h"

namespace Game {

class Character;
class ParkourRace_Master;

/// The base of the components, beside the `ParkourRace_Master`, that enter racers and follow the race's start.
class ParkourRace_Entrant : public Platform::Component {
protected:
    /// An override calls this last.
    void OnWake() override;

    virtual void StaticBus_ParkourRace_Construct_Start() {}
    virtual void StaticBus_ParkourRace_Construct_Complete() = 0;
    virtual void StaticBus_ParkourRace_Gameplay_Start() = 0;

    /// Puts a character at an offset from the start, along the world's axes, and makes it a racer on the progress bar.
    void Enter(Character& character, const Platform::Vector3& offset);

private:
    void OnDestroy() override;

    Platform::Ref<ParkourRace_Master> _master;
};

}  // namespace Game
