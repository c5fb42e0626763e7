#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace Platform {

struct AnalyticsParameter {
    std::string name;
    std::variant<std::string, int64_t, double> value;
};

/// Takes events about how the game is used. Any thread may call it, and any call may throw.
class IAnalytics {
public:
    enum class Status { Available, Unavailable };

    /// The event by which the service counts sessions.
    static constexpr const char* kLoginEvent = "login";

    virtual ~IAnalytics() = default;

    /// Finds out whether this device has what analytics and remote settings need. Answers later, on a thread of its
    /// own, and with nothing when the check itself failed.
    virtual void CheckDependencies(std::function<void(std::optional<Status>)> done) = 0;

    virtual void Send(const std::string& name, const std::vector<AnalyticsParameter>& parameters) = 0;
};

}  // namespace Platform
