#include "platform/services/offline/OfflineBehaviour.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/storage/Json.h"

namespace Platform {
namespace {

/// `names` are in the order of the enumeration's members.
template <class Choice>
Choice Choose(const Data& entry, std::initializer_list<std::string_view> names) {
    const auto found = std::ranges::find(names, entry.AsText());
    if (found == names.end()) {
        entry.FailExpecting(fmt::format("one of {}", fmt::join(names, ", ")));
    }
    return static_cast<Choice>(found - names.begin());
}

}  // namespace

OfflineBehaviour OfflineBehaviour::Load(const std::string& path) {
    return Json::LoadOptional<OfflineBehaviour>(path, [](const Data& map) {
        OfflineBehaviour behaviour;
        for (const Data& entry : map.items) {
            if (entry.key == "consent") {
                behaviour.consent = Choose<Consent>(entry, {"ask", "granted", "denied", "error"});
            } else if (entry.key == "ads") {
                behaviour.ads = Choose<Ads>(entry, {"fill", "no-fill", "show-fails"});
            } else if (entry.key == "analytics") {
                behaviour.analytics = Choose<Analytics>(entry, {"available", "unavailable"});
            } else {
                entry.Fail(fmt::format("there is no service {}; there are consent, ads and analytics", entry.key));
            }
        }
        return behaviour;
    });
}

}  // namespace Platform
