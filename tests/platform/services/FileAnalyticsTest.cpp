/*
 * Sends events to an analytics file and checks what is left in it and what was logged. The cases
 * cover a file that outgrows its limit, a path that holds something other than a file, and a file
 * far too large to read whole. Each writes to the same path in the data folder, so the rows clear
 * that path before they begin.
 */
#include "platform/services/offline/FileAnalytics.h"

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "tests/support/ServicesTest.h"

namespace Platform {
namespace {

using AnalyticsFile = Testing::ServicesTest;

TEST_F(AnalyticsFile, StaysUnderAMegabyteAndKeepsTheLatestWholeLines) {
    const std::string path = dataFolder + "/analytics.jsonl";
    struct Run {
        int events;
        size_t padding;  ///< Bytes in each.
    };
    // 240 events of 10,000 bytes outgrow the file many lines at a time, while the 600,000 byte
    // event needs much of it at once. The 999,950 byte event fits only alone, so the small one
    // after it pushes it out. One of 1,000,000 bytes can never fit: it is dropped, and event 10
    // stays the latest.
    const struct {
        std::vector<Run> runs;
        int latestKept;  ///< The number of the latest event in the file.
        int dropped;     ///< Too long to keep at all.
    } cases[] = {
        {{{240, 10'000}}, 240, 0},
        {{{99, 10'000}, {1, 600'000}}, 100, 0},
        {{{1, 999'950}, {1, 10}}, 2, 0},
        {{{10, 10'000}, {1, 1'000'000}}, 10, 1},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.latestKept);
        std::filesystem::remove(path);
        FileAnalytics analytics(path, OfflineBehaviour::Analytics::Available);
        // The log is not cleared between rows, so only the difference counts.
        const int warnings = CountLogged("An analytics event of");
        int event = 0;
        for (const Run& run : row.runs) {
            for (int count = 0; count < run.events; ++count) {
                analytics.Send(std::to_string(++event), {{"padding", std::string(run.padding, 'x')}});
                ASSERT_LT(std::filesystem::file_size(path), 1'000'000);
            }
        }
        const std::vector<Data> kept = SentEvents();
        ASSERT_FALSE(kept.empty());
        EXPECT_EQ(kept.back().Find("name")->AsInt(), row.latestKept);
        // Events are numbered from 1, so the first number kept follows from how many are kept:
        // with 90 lines up to 240 it must be 151. A gap would break this.
        EXPECT_EQ(kept.front().Find("name")->AsInt(), row.latestKept + 1 - std::ssize(kept));
        EXPECT_EQ(CountLogged("An analytics event of") - warnings, row.dropped);
    }
}

/// Each event fails alike, so one line says so for the run, and the log stays readable.
TEST_F(AnalyticsFile, WhatIsNoOrdinaryFileIsNamedOnceAndLeftAlone) {
    const std::string path = dataFolder + "/analytics.jsonl";
    const struct {
        const char* reason;
        std::function<void()> spoil;
    } cases[] = {
        {"is a named pipe", [&] { mkfifo(path.c_str(), 0644); }},
        {"is a folder", [&] { std::filesystem::create_directory(path); }},
        {"is a character device", [&] { std::filesystem::create_symlink("/dev/null", path); }},
    };
    for (const auto& odd : cases) {
        SCOPED_TRACE(odd.reason);
        // For a link this removes the link itself, not the device it points to.
        std::filesystem::remove(path);
        odd.spoil();
        Log::Clear();
        FileAnalytics analytics(path, OfflineBehaviour::Analytics::Available);
        for (int event = 0; event < 5; ++event) {
            analytics.Send("level_start", {{"level", int64_t{event}}});
        }
        EXPECT_EQ(CountLogged("An analytics event was dropped: " + path + ": " + odd.reason), 1);
        EXPECT_EQ(CountLogged("analytics"), 1);
        // symlink_status does not follow links, so this looks at what stands at the path itself.
        EXPECT_FALSE(std::filesystem::is_regular_file(std::filesystem::symlink_status(path)));
    }
}

/// Only its newest lines are read; reading all of one this large would fail.
TEST_F(AnalyticsFile, AHugeFileIsCutToItsNewestLines) {
    const std::string path = dataFolder + "/analytics.jsonl";
    const std::string newest = R"({"name":"newest","parameters":{}})";
    std::ofstream{path};
    std::filesystem::resize_file(path, uintmax_t{64} << 30);  // Sparse: it takes no room on the disk.
    // The leading newline ends the run of zeros, so that the event is a whole line. With 35 bytes
    // added to 68,719,476,736 the file holds the 68,719,476,771 that the log must name.
    std::ofstream(path, std::ios::app) << '\n' << newest << '\n';

    FileAnalytics(path, OfflineBehaviour::Analytics::Available).Send("latest", {});
    EXPECT_LT(std::filesystem::file_size(path), FileAnalytics::kSizeLimit);
    EXPECT_EQ(CountLogged(path + ": holds 68719476771 bytes"), 1);
    const std::vector<Data> kept = SentEvents();
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[0].Find("name")->AsText(), "newest");
    EXPECT_EQ(kept[1].Find("name")->AsText(), "latest");
}

}  // namespace
}  // namespace Platform
