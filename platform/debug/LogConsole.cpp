/*
 * Turns the log's recent lines into one string of coloured text, shared by the label and the debug
 * page. `OnFrame` compares the log's running count with the count at the last rebuild, so the text
 * is built anew only after something was logged, a clear, or a change of filter.
 */
#include "platform/debug/LogConsole.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/fields/Fields.h"
#include "platform/ui/Label.h"

namespace Platform {
namespace {

const Registration<LogConsole> kRegistration;

const char* ColorOf(LogLevel level) {
    return level == LogLevel::Error ? "#FF7B7D" : level == LogLevel::Warning ? "#FFD75E" : "#FFFFFF";
}

}  // namespace

void LogConsole::Describe(Fields<LogConsole>& fields) {
    fields.Add("_label", &LogConsole::_label);
    fields.Add("_mostLines", &LogConsole::_mostLines);
}

void LogConsole::SetShowsProblemsOnly(bool isOn) {
    _showsProblemsOnly = isOn;
    Refresh();
}

void LogConsole::Clear() {
    _clearedLines = Log::lineCount();
    Refresh();
}

void LogConsole::OnFrame() {
    if (_seenLines != Log::lineCount()) {
        Refresh();
    }
}

void LogConsole::Refresh() {
    _seenLines = Log::lineCount();
    std::vector<LogLine> lines = Log::Recent();
    const auto keepLast = [&](ptrdiff_t count) {
        lines.erase(lines.begin(), lines.end() - std::clamp<ptrdiff_t>(count, 0, std::ssize(lines)));
    };
    // Drops what was logged before the last clear: cleared at 97 and now at 100, the last three
    // stay. This comes before the filter because the counts include the lines it removes.
    keepLast(_seenLines - _clearedLines);
    std::erase_if(lines, [&](const LogLine& line) { return _showsProblemsOnly && line.level == LogLevel::Info; });
    // Cut to length after filtering, so that information lines do not use up room meant for
    // problems.
    keepLast(_mostLines);

    _text.clear();
    for (const LogLine& line : lines) {
        _text += fmt::format("{}<color={}>{}</color>", _text.empty() ? "" : "\n", ColorOf(line.level), line.text);
    }
    _label->SetText(_text);
}

void LogConsolePage::Initialize() {
    AddText([this] { return _console->text(); });
    AddSwitch(
        "Show Console", [this] { return _console->isShown(); }, [this](bool isOn) { _console->SetShown(isOn); });
    AddSwitch(
        "Problems Only", [this] { return _console->showsProblemsOnly(); },
        [this](bool isOn) { _console->SetShowsProblemsOnly(isOn); });
    AddButton("Clear", [this] { _console->Clear(); });
    AddValue("Lines", Log::lineCount);
    AddValue("Errors", Log::errorCount);
}

}  // namespace Platform
