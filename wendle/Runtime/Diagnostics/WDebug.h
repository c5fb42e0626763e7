#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Log.h"
#include "platform/core/TypeName.h"
#include "platform/math/Color.h"

namespace Wendle {

/// A log with coloured headers, for development. In a release build it writes nothing.
///
///     WDebug::Log("jumped");
///     WDebug::LogWarning("Ads", "no fill");
///     WDebug::LogError<Player>("no skin");   // The class's name is the header.
class WDebug {
public:
    using OptionalColor = std::optional<Platform::Color>;

#ifdef NDEBUG
    static constexpr bool kIsDevelopmentBuild = false;
#else
    static constexpr bool kIsDevelopmentBuild = true;
#endif

    static std::string GetLog(std::string_view message, OptionalColor color = {});

    /// Without a colour, each header is given one of its own and keeps it.
    static std::string GetLog(std::string_view header, std::string_view message, OptionalColor headerColor = {});

    // Each takes what `GetLog` takes.

    template <class Header = void>
    static void Log(const auto&... arguments) {
        Write<Header>(Platform::LogLevel::Info, arguments...);
    }

    template <class Header = void>
    static void LogWarning(const auto&... arguments) {
        Write<Header>(Platform::LogLevel::Warning, arguments...);
    }

    template <class Header = void>
    static void LogError(const auto&... arguments) {
        Write<Header>(Platform::LogLevel::Error, arguments...);
    }

private:
    template <class Header>
    static void Write([[maybe_unused]] Platform::LogLevel level, [[maybe_unused]] const auto&... arguments) {
        if constexpr (kIsDevelopmentBuild && std::is_void_v<Header>) {
            Platform::Log::Write(level, GetLog(arguments...));
        } else if constexpr (kIsDevelopmentBuild) {
            Platform::Log::Write(level, GetLog(Platform::QualifiedName(typeid(Header)), arguments...));
        }
    }
};

}  // namespace Wendle
