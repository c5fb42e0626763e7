/*
 * Writes the level's number on the race screen and exposes the countdown and progress bar to the
 * code that runs the race.
 */
#include "game/Scripts/Logic/ParkourRace/ParkourRace_GUI.h"

#include <fmt/core.h>

#include "game/Scripts/Data/DataParkourRace.h"
#include "game/Scripts/Logic/Announcement/Announcement_Coundown.h"
#include "game/Scripts/Logic/ParkourRace/ParkourRace_GUI_Progress.h"
#include "platform/fields/Fields.h"
#include "platform/ui/Label.h"

namespace Game {

using namespace Platform;

const Registration<ParkourRace_GUI> kRegistration;

void ParkourRace_GUI::Describe(Fields<ParkourRace_GUI>& fields) {
    fields.Add("_txtLevel", &ParkourRace_GUI::_txtLevel);
    fields.Add("_announcementCountdown", &ParkourRace_GUI::_announcementCountdown);
    fields.Add("_progress", &ParkourRace_GUI::_progress);
}

void ParkourRace_GUI::OnStart() {
    // The index counts from zero, so 0 reads "Level 1". It is not wrapped here, so the number
    // keeps rising when the levels repeat.
    _txtLevel->SetText(fmt::format("Level {0}", DataParkourRace::levelIndex() + 1));
}

}  // namespace Game
