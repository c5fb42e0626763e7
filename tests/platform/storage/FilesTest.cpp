#include "platform/storage/Files.h"

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "tests/support/EngineTest.h"

namespace Platform {
namespace {

using AbandonedWrites = Testing::EngineTest;

/// The number of a process that has ended.
pid_t EndedProcess() {
    const pid_t child = fork();
    if (child == 0) {
        _exit(0);
    }
    waitpid(child, nullptr, 0);
    return child;
}

TEST_F(AbandonedWrites, InTheDataFolderGoWhenTheGameNextStarts) {
    const std::string ended = std::to_string(EndedProcess());
    const std::string running = std::to_string(getppid());
    const struct {
        std::string name;
        bool goes;
    } cases[] = {
        {"preferences.json." + ended + ".tmp", true},
        {"analytics.jsonl." + ended + ".tmp", true},
        {"preferences.json.damaged." + ended + ".tmp", true},
        // Nothing is being written while the game starts, so this is from an earlier process of the same number.
        {"preferences.json." + std::to_string(getpid()) + ".tmp", true},
        // Another copy of the game may be writing it now.
        {"preferences.json." + running + ".tmp", false},
        {"preferences.json", false},
        {"preferences.json.tmp", false},
        {"preferences.json." + ended + "x.tmp", false},
        {"notes." + ended + ".txt", false},
        {"." + ended + ".tmp", false},
        // A folder's own files are for whatever keeps them there.
        {"Wendle/Game.DataSettings." + ended + ".tmp", false},
    };
    for (const auto& file : cases) {
        Files::Write(dataFolder + "/" + file.name, "saved");
    }
    std::filesystem::create_directory(dataFolder + "/Folder." + ended + ".tmp");

    Relaunch();
    for (const auto& file : cases) {
        EXPECT_EQ(std::filesystem::exists(dataFolder + "/" + file.name), !file.goes) << file.name;
    }
    EXPECT_TRUE(std::filesystem::is_directory(dataFolder + "/Folder." + ended + ".tmp"));
}

}  // namespace
}  // namespace Platform
