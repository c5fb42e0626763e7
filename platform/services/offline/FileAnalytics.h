#pragma once

#include <memory>
#include <mutex>
#include <set>
#include <string>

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
    /// Shared with a send that quitting has left behind.
    struct File {
        explicit File(std::string path) : path(std::move(path)) {}

        void Append(const std::string& line);
        void MakeRoomFor(size_t size);

        const std::string path;
        std::mutex mutex;            ///< Held while the file is read or written.
        std::set<std::string> told;  ///< The failures logged so far, each once a run.
    };

    const std::shared_ptr<File> _file;
    const Status _status;
};

}  // namespace Platform
