/*
 * Describes the fields of the settings asset and loads it by its path whenever the current
 * settings are asked for.
 */
#include "nollex/NollexSettings.h"

#include "platform/assets/Assets.h"
#include "platform/fields/Fields.h"

namespace Nollex {

using namespace Platform;

const Registration<NollexSettings> kRegistration;

// These names tie the asset's entries to the members, so renaming one means changing the asset as
// well.
void NollexSettings::Describe(Fields<NollexSettings>& fields) {
    fields.Add("BANNER", &NollexSettings::BANNER);
    fields.Add("INTERSTITIAL", &NollexSettings::INTERSTITIAL);
    fields.Add("REWARDED", &NollexSettings::REWARDED);
    fields.Add("APPOPEN", &NollexSettings::APPOPEN);
    fields.Add("key", &NollexSettings::key);
}

NollexSettings& NollexSettings::current() {
    return *Assets::Load<NollexSettings>("Settings/Nollex");
}

}  // namespace Nollex
