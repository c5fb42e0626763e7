/*
 * Binds the screen's announcement and colour banner to named fields, so that both references are
 * filled from authored data rather than looked up in code.
 */
#include "game/Scripts/Logic/ColorBlock/ColorBlock_GUI.h"

#include "game/Scripts/Logic/Announcement/Announcement.h"
#include "game/Scripts/Logic/ColorBlock/ColorBlock_ColorNotify.h"
#include "platform/fields/Fields.h"

namespace Game {

using namespace Platform;

const Registration<ColorBlock_GUI> kRegistration;

void ColorBlock_GUI::Describe(Fields<ColorBlock_GUI>& fields) {
    fields.Add("_announcement", &ColorBlock_GUI::_announcement);
    fields.Add("_colorNotify", &ColorBlock_GUI::_colorNotify);
}

}  // namespace Game
