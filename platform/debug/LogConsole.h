#pragma once

#include "platform/debug/DebugDisplay.h"
#include "platform/debug/DebugPage.h"

namespace Platform {

class Label;

/// The latest lines of the log, coloured by their level.
class LogConsole final : public DebugDisplay<LogConsole> {
public:
    static void Describe(Fields<LogConsole>& fields);

    /// Oldest first.
    const std::string& text() const { return _text; }

    bool showsProblemsOnly() const { return _showsProblemsOnly; }
    void SetShowsProblemsOnly(bool isOn);

    /// Hides what has been logged so far. The log itself keeps it.
    void Clear();

private:
    void OnFrame() override;
    void Refresh();

    Ref<Label> _label;
    int _mostLines = 14;

    std::string _text;
    bool _showsProblemsOnly = false;
    int _clearedLines = 0;  ///< Like the next, a value of `Log::lineCount`.
    int _seenLines = 0;
};

class LogConsolePage final : public DebugPage {
public:
    explicit LogConsolePage(Ref<LogConsole> console) : _console(console) {}

    std::string Title() const override { return "Log Console"; }
    void Initialize() override;

private:
    Ref<LogConsole> _console;
};

}  // namespace Platform
