#include "platform/core/Log.h"

#include <cstdio>
#include <deque>
#include <mutex>

namespace Platform {
namespace {

constexpr size_t kLinesKept = 200;

/// Not a run state: what goes wrong during shutdown must still be counted.
struct Journal {
    std::mutex mutex;
    std::deque<LogLine> recent;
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
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& exception) {
        return exception.what();
    } catch (...) {
        return "an unknown exception";
    }
}

}  // namespace

void Log::Write(LogLevel level, std::string text) {
    Journal& journal = TheJournal();
    const std::lock_guard lock(journal.mutex);
    ++journal.lineCount;
    journal.errorCount += level == LogLevel::Error;
    if (journal.recent.size() == kLinesKept) {
        journal.recent.pop_front();
    }
    const LogLine& line = journal.recent.emplace_back(LogLine{level, std::move(text)});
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
    const std::lock_guard lock(TheJournal().mutex);
    return {TheJournal().recent.begin(), TheJournal().recent.end()};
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
    journal.recent.clear();
    journal.lineCount = 0;
    journal.errorCount = 0;
}

void Log::SetSink(std::function<void(const LogLine&)> sink) {
    const std::lock_guard lock(TheJournal().mutex);
    TheJournal().sink = std::move(sink);
}

}  // namespace Platform
