/*
 * Gives the rest of the mode access to the announcement banner, which the round's gameplay reaches
 * through its master component.
 */
#pragma once

#include "platform/scene/Component.h"

namespace Game {

class Announcement;

/// The mode's screen.
class TheFloorIsLava_GUI : public Platform::Component {
public:
    static void Describe(Platform::Fields<TheFloorIsLava_GUI>& fields);

    Platform::Ref<Announcement> announcement() const { return _announcement; }

private:
    Platform::Ref<Announcement> _announcement;
};

}  // namespace Game
