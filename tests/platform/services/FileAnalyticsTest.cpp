#include "platform/services/offline/FileAnalytics.h"

#include <filesystem>

#include "tests/support/ServicesTest.h"

namespace Platform {
namespace {

using AnalyticsFile = Testing::ServicesTest;

TEST_F(AnalyticsFile, StaysUnderAMegabyteAndKeepsTheLatestWholeLines) {
    const std::string path = dataFolder + "/analytics.jsonl";
    FileAnalytics analytics(path, OfflineBehaviour::Analytics::Available);
    constexpr int kEvents = 120;
    for (int event = 1; event <= kEvents; ++event) {
        analytics.Send(std::to_string(event), {{"padding", std::string(10'000, 'x')}});
        ASSERT_LT(std::filesystem::file_size(path), 1'000'000);
    }
    const std::vector<Data> kept = SentEvents();
    EXPECT_GT(kept.size(), 40);
    EXPECT_EQ(kept.front().Find("name")->AsInt(), kEvents + 1 - std::ssize(kept));
}

}  // namespace
}  // namespace Platform
