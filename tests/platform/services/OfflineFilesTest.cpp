/*
 * Puts a named pipe, then a link to an endless device, where the two settings files belong,
 * relaunches the engine and fetches the remote settings. The fetch must end within a second and
 * leave the defaults in force. Both files must be named in the log, once each.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <atomic>
#include <filesystem>

#include "platform/services/RemoteSettings.h"
#include "platform/services/Services.h"
#include "tests/support/EngineTest.h"

namespace Platform {
namespace {

using OfflineFiles = Testing::EngineTest;

/// A pipe with no writer would hold a reader that waited for one for ever; a device would never end.
TEST_F(OfflineFiles, WhatIsNoOrdinaryFileGivesTheDefaultsAtOnce) {
    const std::string behaviour = dataFolder + "/services.json";
    const std::string remote = dataFolder + "/remote_config.json";
    const struct {
        const char* reason;
        std::function<void(const std::string& path)> spoil;
    } cases[] = {
        {"is a named pipe", [](const std::string& path) { mkfifo(path.c_str(), 0644); }},
        {"is a character device", [](const std::string& path) { std::filesystem::create_symlink("/dev/zero", path); }},
    };
    for (const auto& odd : cases) {
        SCOPED_TRACE(odd.reason);
        std::filesystem::remove(behaviour);
        std::filesystem::remove(remote);
        odd.spoil(behaviour);
        odd.spoil(remote);
        // The odd files must be in place before the relaunch. The log is emptied after it, so the
        // warnings counted below come from using the services.
        Relaunch();
        Log::Clear();

        const std::shared_ptr<IRemoteSettings> settings = Services::current().remoteSettings;
        settings->SetDefaults({{"ratingEnabled", "true"}}, [] {});
        // Atomic, so that the test may poll it whichever thread runs the callback.
        std::atomic<bool> fetched = false;
        settings->FetchAndActivate([&fetched] { fetched = true; });
        ASSERT_TRUE(RunUntil([&] { return fetched.load(); }, 1.));
        EXPECT_EQ(settings->values(), IRemoteSettings::Values({{"ratingEnabled", "true"}}));

        const std::vector<LogLine> lines = Log::Recent();
        for (const std::string& path : {behaviour, remote}) {
            // Only the start of the line is compared: the path, then the reason. A second warning
            // for the same file fails as well.
            EXPECT_EQ(std::ranges::count_if(lines,
                                            [&](const LogLine& line) {
                                                return line.level == LogLevel::Warning &&
                                                       line.text.starts_with(path + ": " + odd.reason);
                                            }),
                      1)
                << path;
        }
    }
}

}  // namespace
}  // namespace Platform
