/*
 * Builds the services of a run: it reads how the offline providers should behave, starts the
 * thread they answer on, then makes each provider from its part of that behaviour, a file path in
 * the same folder, or both.
 */
#include "platform/services/Services.h"

#include "platform/core/Paths.h"
#include "platform/services/ServiceThread.h"
#include "platform/services/offline/FileAnalytics.h"
#include "platform/services/offline/FileRemoteSettings.h"
#include "platform/services/offline/OfflineConsent.h"
#include "platform/services/offline/SampleAdNetwork.h"

namespace Platform {

Services::Services() {
    const std::string& folder = Paths::current().persistentData;
    const auto behaviour = OfflineBehaviour::Load(folder + "/services.json");
    // Posting needs a started thread, so this precedes the providers that post to it.
    ServiceThread::Start();
    consent = std::make_shared<OfflineConsent>(behaviour.consent);
    ads = std::make_shared<SampleAdNetwork>(behaviour.ads);
    analytics = std::make_shared<FileAnalytics>(folder + "/analytics.jsonl", behaviour.analytics);
    remoteSettings = std::make_shared<FileRemoteSettings>(folder + "/remote_config.json");
}

Services& Services::current() {
    return RunState<Services>::Get();
}

}  // namespace Platform
