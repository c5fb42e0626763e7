#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace Game {

class ParkourRace_Checkpoint;

/// On the root of a race's level. It numbers the checkpoints below it in hierarchy order when it wakes.
class ParkourRace_Level : public Platform::Component {
public:
    const std::vector<Platform::Ref<ParkourRace_Checkpoint>>& checkpoints() const { return _checkpoints; }
    Platform::Ref<ParkourRace_Checkpoint> start() const;
    Platform::Ref<ParkourRace_Checkpoint> finish() const;

private:
    void OnWake() override;

    std::vector<Platform::Ref<ParkourRace_Checkpoint>> _checkpoints;
};

struct ParkourRace_Static {
    /// Of the race that is being run.
    static Platform::Ref<ParkourRace_Level>& level();
};

}  // namespace Game
