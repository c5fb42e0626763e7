#pragma once

#include <mutex>

#include "platform/services/Analytics.h"
#include "platform/services/offline/OfflineBehaviour.h"

namespace Platform {

/// Writes each event as a line of JSON to a file on the device, and sends nothing anywhere.
class FileAnalytics : public IAnalytics {
public:
    /// Bytes. Before the file would reach this, its older half is dropped, or more for a long event. An event that is
    /// this long alone is dropped.
    static constexpr size_t kSizeLimit = 1'000'000;

    FileAnalytics(std::string path, OfflineBehaviour::Analytics behaviour);

    void CheckDependencies(std::function<void(std::optional<Status>)> done) override;
    void Send(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override;

private:
    void MakeRoomFor(size_t size);

    const std::string _path;
    const Status _status;
    std::mutex _fileMutex;
};

}  // namespace Platform
