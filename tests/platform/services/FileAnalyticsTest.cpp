#include "platform/services/offline/FileAnalytics.h"

#include <filesystem>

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
        EXPECT_EQ(kept.front().Find("name")->AsInt(), row.latestKept + 1 - std::ssize(kept));
        EXPECT_EQ(CountLogged("An analytics event of") - warnings, row.dropped);
    }
}

}  // namespace
}  // namespace Platform
