/*
 * Collects and numbers a level's checkpoints, whose first and last serve as start and finish, and
 * holds the slot for the current level.
 */
#include "game/Scripts/Logic/ParkourRace/ParkourRace_Level.h"

#include "game/Scripts/Logic/ParkourRace/ParkourRace_Checkpoint.h"
#include "platform/core/RunState.h"
#include "platform/fields/Fields.h"
#include "wendle/Runtime/Extensions/ExtensionsArray.h"

namespace Game {

using namespace Platform;

const Registration<ParkourRace_Level> kRegistration;

Ref<ParkourRace_Checkpoint> ParkourRace_Level::start() const {
    return Wendle::ExtensionsArray::First(_checkpoints);
}

Ref<ParkourRace_Checkpoint> ParkourRace_Level::finish() const {
    return Wendle::ExtensionsArray::Last(_checkpoints);
}

void ParkourRace_Level::OnWake() {
    _checkpoints = GetComponentsInChildren<ParkourRace_Checkpoint>();
    // Five pads get 0 to 4, so the finish has the highest index, which the racers' comparison
    // relies on.
    for (int index = 0; index < std::ssize(_checkpoints); ++index) {
        _checkpoints[index]->SetIndex(index);
    }
}

Ref<ParkourRace_Level>& ParkourRace_Static::level() {
    // Returned by reference, so the level constructor can assign through it.
    return RunState<Ref<ParkourRace_Level>>::Get();
}

}  // namespace Game
