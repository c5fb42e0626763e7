/*
 * Declares the race screen's component, through which the master reaches the countdown and the
 * entrants reach the progress bar.
 */
#pragma once

#include "platform/scene/Component.h"

namespace Platform {
class Label;
}  // namespace Platform

namespace Game {

// Forward declarations are enough for the accessors; code that calls into the returned objects
// includes their headers.
class Announcement_Coundown;
class ParkourRace_GUI_Progress;

/// On the race's screen.
class ParkourRace_GUI : public Platform::Component {
public:
    static void Describe(Platform::Fields<ParkourRace_GUI>& fields);

    Platform::Ref<Announcement_Coundown> announcementCountdown() const { return _announcementCountdown; }
    Platform::Ref<ParkourRace_GUI_Progress> progress() const { return _progress; }

private:
    void OnStart() override;

    Platform::Ref<Platform::Label> _txtLevel;
    Platform::Ref<Announcement_Coundown> _announcementCountdown;
    Platform::Ref<ParkourRace_GUI_Progress> _progress;
};

}  // namespace Game
