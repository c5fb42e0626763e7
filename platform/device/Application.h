#pragma once

#include <string>

#include "platform/core/Event.h"

namespace Platform {

/// The running program: what it is, and what it asks of the system around it.
class Application {
public:
    std::string identifier;       ///< Of the package, as a store knows it.
    std::string language = "en";  ///< The system's, as an ISO 639 code.
    int targetFrameRate = 60;     ///< The host holds it; 0 or less for no limit.
    bool verticalSync = false;

    /// For the host, which opens the address.
    Event<const std::string&> eventOpenUrl;

    static Application& current();
    static std::string version();

    /// Logs the address, and has the host open it in the system's browser.
    static void OpenUrl(const std::string& url);

    /// This application's page in the store: in the store's own program on a phone, on the web elsewhere.
    static void OpenStorePage();
};

}  // namespace Platform
