/*
 * Registers the announcement reference under its field name; the class itself never assigns it,
 * only hands it out.
 */
#include "game/Scripts/Logic/TheFloorIsLava/TheFloorIsLava_GUI.h"

#include "game/Scripts/Logic/Announcement/Announcement.h"
#include "platform/fields/Fields.h"

namespace Game {

using namespace Platform;

const Registration<TheFloorIsLava_GUI> kRegistration;

void TheFloorIsLava_GUI::Describe(Fields<TheFloorIsLava_GUI>& fields) {
    fields.Add("_announcement", &TheFloorIsLava_GUI::_announcement);
}

}  // namespace Game
