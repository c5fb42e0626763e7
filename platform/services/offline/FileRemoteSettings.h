#pragma once

#include <mutex>

#include "platform/services/RemoteSettings.h"

namespace Platform {

/// Fetches from an optional file on the device that holds one JSON object of texts.
class FileRemoteSettings : public IRemoteSettings {
public:
    explicit FileRemoteSettings(std::string path) : _path(std::move(path)) {}

    /// A file answers well within any limit, and does not mind being asked often.
    void SetLimits(Limits limits, Done done) override;
    void SetDefaults(Values defaults, Done done) override;
    void FetchAndActivate(Done done) override;
    Values values() const override;

private:
    const std::string _path;

    mutable std::mutex _mutex;  ///< Guards the two below.
    Values _defaults;
    Values _fetched;
};

}  // namespace Platform
