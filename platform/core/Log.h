#pragma once

#include <fmt/format.h>

#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Object.h"

namespace Platform {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level = LogLevel::Info;
    std::string text;
};

/// The game's log, which goes to standard error. Any thread may write to it.
///
///     Log::Warning("{} is not a JSON object; using the defaults", path);
class Log {
public:
    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        WriteFormatted(LogLevel::Info, format, std::forward<Args>(args)...);
    }

    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        WriteFormatted(LogLevel::Warning, format, std::forward<Args>(args)...);
    }

    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        WriteFormatted(LogLevel::Error, format, std::forward<Args>(args)...);
    }

    /// Keeps the line in a slot of the history, so that writing one of ordinary length asks for no memory.
    static void Write(LogLevel level, std::string_view text);

    /// Writes a caught exception as an error, after the name of the place it came from.
    static void Exception(const std::exception_ptr& failure, const std::string& where);

    /// The latest lines, oldest first.
    static std::vector<LogLine> Recent();

    /// How many lines, and how many errors, have been written since the last `Clear`.
    static int lineCount();
    static int errorCount();
    static void Clear();

    /// Sends lines here and not to standard error; null restores that. The sink must not log.
    static void SetSink(std::function<void(const LogLine&)> sink);

private:
    template <class... Args>
    static void WriteFormatted(LogLevel level, fmt::format_string<Args...> format, Args&&... args) {
        fmt::memory_buffer text;  // Holds an ordinary line on the stack.
        fmt::format_to(std::back_inserter(text), format, std::forward<Args>(args)...);
        Write(level, {text.data(), text.size()});
    }
};

/// The engine's net: runs `action`, and logs what it throws under the path of `culprit`. False when it threw.
template <class Action>
bool RunGuarded(const Object* culprit, Action&& action) {
    const Lifetime lifetime = culprit ? culprit->lifetime() : Lifetime{};
    try {
        action();
        return true;
    } catch (...) {
        Log::Exception(std::current_exception(), culprit && lifetime.isAlive() ? culprit->Path() : "");
        return false;
    }
}

}  // namespace Platform
