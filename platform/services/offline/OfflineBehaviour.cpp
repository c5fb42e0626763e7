/*
 * Turns the optional behaviour file into enum values, starting from the defaults so that a service
 * left out keeps its own.
 */
#include "platform/services/offline/OfflineBehaviour.h"

#include <fmt/core.h>

#include "platform/storage/Json.h"

namespace Platform {

OfflineBehaviour OfflineBehaviour::Load(const std::string& path) {
    return Json::LoadOptional<OfflineBehaviour>(path, [](const Data& map) {
        OfflineBehaviour behaviour;
        for (const Data& entry : map.items) {
            if (entry.key == "consent") {
                // The choice's position becomes the enum value, so these texts must stay in the
                // order of `Consent`: "denied" is at 2, as is `Denied`.
                behaviour.consent = static_cast<Consent>(entry.AsChoice({"ask", "granted", "denied", "error"}));
            } else if (entry.key == "ads") {
                behaviour.ads = static_cast<Ads>(entry.AsChoice({"fill", "no-fill", "show-fails"}));
            } else if (entry.key == "analytics") {
                behaviour.analytics = static_cast<Analytics>(entry.AsChoice({"available", "unavailable"}));
            } else {
                // A misspelled service is reported instead of passed over.
                entry.Fail(fmt::format("there is no service {}; there are consent, ads and analytics", entry.key));
            }
        }
        return behaviour;
    });
}

}  // namespace Platform
