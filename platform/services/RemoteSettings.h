#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <string>

namespace Platform {

/// Switches that can be changed after the game has shipped. Any thread may call it. Each `done` is called later, on a
/// thread of its own, whether or not the step succeeded.
class IRemoteSettings {
public:
    using Values = std::map<std::string, std::string>;
    using Done = std::function<void()>;

    struct Limits {
        std::chrono::milliseconds fetchTimeout;
        std::chrono::milliseconds minimumFetchInterval;
    };

    virtual ~IRemoteSettings() = default;

    virtual void SetLimits(Limits limits, Done done) = 0;

    /// Values for the keys that no fetch has delivered.
    virtual void SetDefaults(Values defaults, Done done) = 0;
    virtual void FetchAndActivate(Done done) = 0;

    /// The values in force. May throw.
    virtual Values values() const = 0;
};

}  // namespace Platform
