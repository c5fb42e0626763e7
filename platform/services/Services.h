#pragma once

#include <memory>

namespace Platform {

class IAdNetwork;
class IAnalytics;
class IConsent;
class IRemoteSettings;

/// The outside services of this run.
///
///     Services::current().analytics->Send("level_won", {});
///
/// They start as the providers in offline/, which use no network. To bind a real provider, implement its interface and
/// make it in this class's constructor. Make the first use on the main thread.
struct Services {
    Services();

    static Services& current();

    std::shared_ptr<IConsent> consent;
    std::shared_ptr<IAdNetwork> ads;
    std::shared_ptr<IAnalytics> analytics;
    std::shared_ptr<IRemoteSettings> remoteSettings;
};

}  // namespace Platform
