/*
 * Starts analytics, sends events and brings the remote settings into `RemoteConfig`. `Init` clears
 * the ready flag and asks for a dependency check; only the status `Available` sets the flag, sends
 * the login event and starts the fetch, which ends in `LoadRemoteConfig` on the main thread. The
 * getters read single remote values themselves and fall back to a default.
 */
#include "nollex/Analytic/FirebaseManager.h"

#include <atomic>

#include "nollex/Analytic/RemoteConfig.h"
#include "nollex/ParseNumber.h"
#include "platform/core/Log.h"
#include "platform/core/MainThread.h"
#include "platform/core/RunState.h"
#include "platform/core/Text.h"
#include "platform/fields/FieldData.h"
#include "platform/fields/Fields.h"
#include "platform/services/RemoteSettings.h"
#include "platform/services/Services.h"
#include "platform/storage/Json.h"

namespace Nollex {

using namespace Platform;

namespace {

constexpr IRemoteSettings::Limits kFetchLimits{.fetchTimeout = std::chrono::milliseconds(10000),
                                               .minimumFetchInterval = std::chrono::milliseconds(1000)};

struct State {
    // Atomic, because `Send` also reads it on the ad network's thread when revenue is reported.
    std::atomic<bool> isInitialized = false;
    std::map<std::string, std::string> defaultConfig;
};

State& state() {
    return RunState<State>::Get();
}

IRemoteSettings& Remote() {
    return *Services::current().remoteSettings;
}

/// Empty for a key that is absent, and nothing when the service fails.
std::optional<std::string> TryRead(const std::string& key) {
    try {
        return Remote().values()[key];
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace

void FirebaseManager::Init() {
    Platform::Log::Info("FirebaseManager Init");
    _InitFirebase();
}

bool FirebaseManager::firebaseInitialized() {
    return state().isInitialized;
}

void FirebaseManager::Log(const std::string& key) {
    Send(key, {{"success", int64_t{1}}});
}

// Events sent before the flag is set are dropped, not kept for later.
void FirebaseManager::Send(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
    if (firebaseInitialized()) {
        RunGuarded(nullptr, [&] { Services::current().analytics->Send(name, parameters); });
    }
}

// An absent or empty remote value gives `def`. The `defaultConfig` map is consulted only when the
// read itself fails, and `def` then serves for keys missing from it too.
std::string FirebaseManager::GetStringValueConfig(const std::string& key, const std::string& def) {
    if (const std::optional<std::string> value = TryRead(key)) {
        return value->empty() ? def : *value;
    }
    return defaultConfig().contains(key) ? defaultConfig().at(key) : def;
}

int FirebaseManager::GetIntValueConfig(const std::string& key, int def) {
    // An absent key and a failed read both become empty text here, which leaves `def`.
    return static_cast<int>(ParseNumber<int64_t>(TryRead(key).value_or("")).value_or(def));
}

bool FirebaseManager::GetBoolValueConfig(const std::string& key, bool def) {
    const std::string value = ToLower(TryRead(key).value_or(""));
    // Case does not matter, so "TRUE" is true. Text that is neither word, such as "yes", gives
    // `def`.
    return value == "true" || (value != "false" && def);
}

float FirebaseManager::GetFloatValueConfig(const std::string& key, float def) {
    // Read as a double and then narrowed, so that a value beyond a float's range becomes infinite, not the default.
    const std::optional<double> value = ParseNumber<double>(TryRead(key).value_or(""));
    return value ? static_cast<float>(*value) : def;
}

std::map<std::string, std::string>& FirebaseManager::defaultConfig() {
    return state().defaultConfig;
}

void FirebaseManager::_InitFirebase() {
    Platform::Log::Info("InitFirebase");
    state().isInitialized = false;  // Also makes the state here, before another thread needs it.
    RunGuarded(nullptr, [] { Services::current().analytics->CheckDependencies(OnDependenciesChecked); });
}

void FirebaseManager::OnDependenciesChecked(std::optional<IAnalytics::Status> status) {
    // With no status the flag stays false, so no event goes out and no settings are fetched.
    if (!status) {
        return;
    }
    Platform::Log::Info("InitFirebase Success: {}", NameOf(*status));
    if (status != IAnalytics::Status::Available) {
        Platform::Log::Info("Could not resolve all Firebase dependencies: {}", NameOf(*status));
        return;
    }
    // Set before the login event, which `Send` would otherwise drop.
    state().isInitialized = true;
    EventLogin();
    InitRemoteConfig();
}

void FirebaseManager::EventLogin() {
    Send(IAnalytics::kLoginEvent, {});
}

void FirebaseManager::InitRemoteConfig() {
    Platform::Log::Info("InitRemoteConfig");
    FetchDataAsync();
}

void FirebaseManager::FetchDataAsync() {
    Platform::Log::Info("Firebase Fetching Data...");
    // The steps are built last to first, each as the callback of the one before it. They run as
    // limits, defaults, fetch and load, and the load is posted because `RemoteConfig` is used on
    // the main thread.
    const auto load = [] { MainThread::Post(LoadRemoteConfig); };
    const auto fetch = [load] { Remote().FetchAndActivate(load); };
    // The set of defaults is empty, so the fallbacks come from the callers and not from the
    // service.
    Remote().SetLimits(kFetchLimits, [fetch] { Remote().SetDefaults({}, fetch); });
}

void FirebaseManager::LoadRemoteConfig() {
    Platform::Log::Info("LoadRemoteConfig");
    try {
        // `FromValues` has to finish before the assignment starts. If it throws, the settings in
        // force have not been touched.
        RemoteConfig::CONFIG() = RemoteConfig::FromValues(Remote().values());
    } catch (const DataError& unsuitable) {
        // One unsuitable value voids the whole delivery, and the settings in force stay.
        Platform::Log::Warning("The remote settings are left unused, all of them: {}", unsuitable.what());
        return;
    }
    Platform::Log::Info("LoadRemoteConfig Complete: {}",
                        Json::Write(WriteFields(TypeOf<RemoteConfig>(), &RemoteConfig::CONFIG())));
}

}  // namespace Nollex
