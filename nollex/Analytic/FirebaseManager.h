#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/services/Analytics.h"

namespace Nollex {

/// The SDK's link to analytics and remote settings. No failure of either reaches a caller: it goes to the log.
///
/// The start-up chain runs on service threads: the dependency check, the login event, then the fetch. Only its last
/// step, which replaces `RemoteConfig::CONFIG`, comes back to the main thread.
class FirebaseManager {
public:
    /// Starts the chain, once a run.
    static void Init();

    /// True once the services are known to be available. Any thread may ask, after the main one has.
    static bool firebaseInitialized();

    /// Sends the event with "success" = 1.
    static void Log(const std::string& key);

    /// The one gate of all events: nothing is sent before `firebaseInitialized`. Any thread may call it.
    static void Send(const std::string& name, const std::vector<Platform::AnalyticsParameter>& parameters);

    // One remote value, or `def` when it cannot be read as that kind.
    static std::string GetStringValueConfig(const std::string& key, const std::string& def);
    static int GetIntValueConfig(const std::string& key, int def);
    static bool GetBoolValueConfig(const std::string& key, bool def);
    static float GetFloatValueConfig(const std::string& key, float def);

    /// What `GetStringValueConfig` falls back on first when the service fails.
    static std::map<std::string, std::string>& defaultConfig();

    // The links of the chain, in order.
    static void _InitFirebase();
    static void EventLogin();
    static void InitRemoteConfig();
    static void FetchDataAsync();
    static void LoadRemoteConfig();

private:
    static void OnDependenciesChecked(std::optional<Platform::IAnalytics::Status> status);
};

}  // namespace Nollex
