/*
 * Writes the text each time the component is enabled, using the version the application reports
 * then.
 */
#include "game/Scripts/Logic/Settings/VersionLabel.h"

#include "platform/device/Application.h"
#include "platform/fields/Fields.h"
#include "platform/ui/Label.h"

namespace Game {

using namespace Platform;

const Registration<VersionLabel> kRegistration;

void VersionLabel::OnEnable() {
    text()->SetText("Version " + Application::version());
}

}  // namespace Game
