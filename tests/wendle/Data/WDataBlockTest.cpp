#include "wendle/Runtime/Data/WDataBlock.h"

#include <sys/resource.h>

#include <csignal>

#include "platform/storage/Files.h"
#include "platform/storage/TextAsset.h"
#include "tests/support/EngineTest.h"
#include "wendle/Runtime/Core/WValue.h"

namespace Saves {

using namespace Platform;
using namespace Wendle;

struct Progress : WDataBlock<Progress> {
    static void Describe(Fields<Progress>& fields) {
        fields.Add("_wins", &Progress::wins);
        fields.Add("_volume", &Progress::volume);
    }

    void Init() override {
        WDataBlock::Init();
        if (!volume) {
            volume = std::make_unique<WValue<float>>(1.f);
        }
    }

    int wins = 0;
    std::unique_ptr<WValue<float>> volume;
};

/// What an older version saved.
struct WinsAlone {
    static void Describe(Fields<WinsAlone>& fields) { fields.Add("_wins", &WinsAlone::wins); }

    int wins = 0;
};

namespace {

struct SavedBlock : Testing::EngineTest {
    std::string file = dataFolder + "/Wendle/Saves.Progress";
};

TEST_F(SavedBlock, IsWrittenAtPauseAndQuitAlone) {
    Progress::instance()->wins = 1;
    RunFrames();
    EXPECT_FALSE(Files::Read(file));

    engine->SetPaused(true);
    Progress::instance()->wins = 2;
    engine->SetPaused(false);
    EXPECT_EQ(WDataHelper::Load<Progress>(TextAsset(*Files::Read(file)))->wins, 1);

    Progress::instance()->volume->SetValue(0.25f);
    Relaunch();
    EXPECT_EQ(Progress::instance()->wins, 2);
    EXPECT_EQ(Progress::instance()->volume->value(), 0.25f);
}

TEST_F(SavedBlock, FillsInWhatAnOlderFileLacks) {
    WDataHelper::Save(WinsAlone{7}, file);
    EXPECT_EQ(Progress::instance()->wins, 7);
    EXPECT_EQ(Progress::instance()->volume->value(), 1.f);
}

TEST_F(SavedBlock, DamagedFileGivesTheDefaultsNotHalfOfIt) {
    Progress::instance()->wins = 5;
    Relaunch();
    const std::string whole = *Files::Read(file);
    for (const std::string& damaged : {std::string(), whole.substr(0, whole.size() - 1), std::string("not a save")}) {
        Files::Write(file, damaged);
        EXPECT_EQ(Progress::instance()->wins, 0);
        Relaunch();
    }
}

TEST_F(SavedBlock, FailingWriteLeavesTheOldFileWhole) {
    Progress::instance()->wins = 1;
    Progress::Save();
    const auto old = Files::Read(file);

    // As a full disk would, the system takes the first ten bytes and refuses the rest.
    rlimit usual;
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit tiny{10, usual.rlim_max};
    const auto usualHandler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tiny);
    Progress::instance()->wins = 2;
    Progress::Save();
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, usualHandler);

    EXPECT_EQ(Files::Read(file), old);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dataFolder + "/Wendle"), {}), 1);
}

TEST_F(SavedBlock, StartsAfreshAfterEitherDelete) {
    Files::Write(dataFolder + "/Wendle/Folder/Kept", "kept");
    for (void (*remove)() : {Progress::Delete, WDataBlockHelper::ClearDeviceData}) {
        Progress::instance()->wins = 3;
        Progress::Save();
        remove();
        EXPECT_FALSE(Files::Read(file));

        Relaunch();
        EXPECT_EQ(WDataHelper::Load<Progress>(file)->wins, 0);
    }
    EXPECT_EQ(Files::Read(dataFolder + "/Wendle/Folder/Kept"), "kept");
}

TEST_F(SavedBlock, CanBeFirstMadeAfterTheQuitNotice) {
    AppEventHub::instance()->eventApplicationQuit.Add(+[] {
        Progress::instance()->wins = 9;
        Progress::Save();
    });
    Relaunch();
    EXPECT_EQ(Progress::instance()->wins, 9);
}

}  // namespace
}  // namespace Saves
