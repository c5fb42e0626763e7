/*
 * Writes log lines to a sink or standard error, and keeps the latest of them in a ring of reused
 * slots. Every public call that touches the one journal holds its mutex, so threads take turns.
 * The line and error counts run on when the ring is full, and only `Clear` sets them back.
 */
#include "platform/core/Log.h"

#include <algorithm>
#include <cstdio>
#include <mutex>

namespace Platform {
namespace {

constexpr size_t kLinesKept = 200;
constexpr size_t kRoomPerLine = 160;  ///< Most lines fit; a longer one grows its slot for good.

/// Not a run state: what goes wrong during shutdown must still be counted.
struct Journal {
    Journal() {
        for (LogLine& line : slots) {
            line.text.reserve(kRoomPerLine);
        }
    }

    /// A kept line, counting from the oldest.
    LogLine& Kept(size_t index) { return slots[(next + kLinesKept - kept + index) % kLinesKept]; }

    std::mutex mutex;
    std::vector<LogLine> slots{kLinesKept};  ///< A ring: the next line goes to `next`.
    size_t next = 0;
    size_t kept = 0;
    std::function<void(const LogLine&)> sink;
    int lineCount = 0;
    int errorCount = 0;
};

Journal& TheJournal() {
    static Journal journal;
    return journal;
}

const char* Prefix(LogLevel level) {
    return level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
}

std::string Describe(const std::exception_ptr& failure) {
    // Throwing it again is how the type behind the pointer is found out.
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& exception) {
        return exception.what();
    } catch (...) {
        return "an unknown exception";
    }
}

}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
    Journal& journal = TheJournal();
    const std::lock_guard lock(journal.mutex);
    ++journal.lineCount;
    journal.errorCount += level == LogLevel::Error;
    LogLine& line = journal.slots[journal.next];
    line.level = level;
    // Copies into the slot's own string, which reuses the room it already has.
    line.text.assign(text);
    journal.next = (journal.next + 1) % kLinesKept;
    journal.kept = std::min(journal.kept + 1, kLinesKept);
    // The sink runs with the mutex held, so the slot cannot be overwritten meanwhile, but a sink
    // that logs would lock the mutex again.
    if (journal.sink) {
        journal.sink(line);
    } else {
        std::fprintf(stderr, "%s%s\n", Prefix(level), line.text.c_str());
    }
}

void Log::Exception(const std::exception_ptr& failure, const std::string& where) {
    Write(LogLevel::Error, where.empty() ? Describe(failure) : where + ": " + Describe(failure));
}

std::vector<LogLine> Log::Recent() {
    Journal& journal = TheJournal();
    const std::lock_guard lock(journal.mutex);
    std::vector<LogLine> lines;
    lines.reserve(journal.kept);
    for (size_t index = 0; index < journal.kept; ++index) {
        lines.push_back(journal.Kept(index));
    }
    return lines;
}

int Log::lineCount() {
    const std::lock_guard lock(TheJournal().mutex);
    return TheJournal().lineCount;
}

int Log::errorCount() {
    const std::lock_guard lock(TheJournal().mutex);
    return TheJournal().errorCount;
}

void Log::Clear() {
    Journal& journal = TheJournal();
    const std::lock_guard lock(journal.mutex);
    // `next` and the texts stay: `Kept` counts back from `next`, so the ring may start anywhere,
    // and the slots keep their room.
    journal.kept = 0;
    journal.lineCount = 0;
    journal.errorCount = 0;
}

void Log::SetSink(std::function<void(const LogLine&)> sink) {
    const std::lock_guard lock(TheJournal().mutex);
    TheJournal().sink = std::move(sink);
}

}  // namespace Platform
