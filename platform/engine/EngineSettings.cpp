/*
 * Ties the names in the settings file to their fields, and refuses unusable scene and layer lists
 * on loading, so that `Engine` can take the first scene without a check of its own.
 */
#include "platform/engine/EngineSettings.h"

#include "platform/fields/Fields.h"

namespace Platform {

const Registration<EngineSettings> kRegistration;

void EngineSettings::Describe(Fields<EngineSettings>& fields) {
    fields.Add("identifier", &EngineSettings::identifier);
    fields.Add("scenes", &EngineSettings::scenes);
    fields.Add("layers", &EngineSettings::layers);
    fields.Add("tags", &EngineSettings::tags);
}

void EngineSettings::OnLoaded() {
    if (scenes.empty() || layers.empty() || layers.size() > 32) {
        throw DataError("there must be at least one scene, and from 1 to 32 layers");
    }
}

}  // namespace Platform
