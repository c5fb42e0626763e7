/*
 * Follows a data block through its life on disk: loaded at the first instance() of a run, written
 * at pause, quit or Save, and kept from harm when reading or writing fails. The fixture ends a run
 * with Relaunch, spoils the file before the block is touched again, and then compares values,
 * warnings and what lies in the folder. Because loading waits for the first access, the order of
 * relaunch, spoiling and access matters in nearly each test.
 */
#include "wendle/Runtime/Data/WDataBlock.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>

#include "platform/storage/Archive.h"
#include "platform/storage/Files.h"
#include "platform/storage/TextAsset.h"
#include "tests/support/EngineTest.h"
#include "tests/support/PermissionsHold.h"
#include "tests/support/SmallDisk.h"
#include "tests/support/SourceTree.h"
#include "wendle/Runtime/Core/WValue.h"

namespace Saves {

using namespace Platform;
using namespace Wendle;

struct Progress : WDataBlock<Progress> {
    static void Describe(Fields<Progress>& fields) {
        fields.Add("_wins", &Progress::wins);
        fields.Add("_volume", &Progress::volume);
    }

    // Fills in only what loading left null. A file without a volume therefore yields 1, while a
    // volume that was read, even one of 0, is kept.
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
    // Uses the same entry name as Progress, so that Progress can read what this type saved.
    static void Describe(Fields<WinsAlone>& fields) { fields.Add("_wins", &WinsAlone::wins); }

    int wins = 0;
};

namespace {

/// Makes the save unreadable, or damaged where no copy of it can be kept.
using Spoil = std::function<void(const std::string& file)>;

struct SavedBlock : Testing::EngineTest {
    /// What a spoilt save must lead to: the defaults, one warning that says which file, why, and that the block will
    /// not be saved, and nothing written over the file at the next pause or quit.
    void ExpectPlaysOnWithoutWritingOver(const Spoil& spoil, const std::string& reason) {
        // Gives the file a real save to lose; Relaunch writes it as the run quits.
        Progress::instance()->wins = 11;
        Relaunch();
        // Done before the new run first asks for the block, as that is when the file is read.
        spoil(file);
        // symlink_status looks at the link itself, so a link replaced by a plain file would be
        // noticed.
        const auto kind = std::filesystem::symlink_status(file).type();
        const auto copyKind = std::filesystem::symlink_status(file + ".damaged").type();
        std::error_code noSize;
        // With an error code, file_size does not throw for a folder or a pipe but returns its
        // error value, which then compares equal before and after.
        const auto size = std::filesystem::file_size(file, noSize);

        Log::Clear();
        EXPECT_EQ(Progress::instance()->wins, 0);
        const std::vector<std::string> warnings = RecentWarnings();
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_THAT(warnings[0], testing::HasSubstr(file + ": " + reason));
        EXPECT_THAT(warnings[0], testing::HasSubstr("will not be saved this time"));

        // Changes the block so that a write would show, then offers three chances to save: the
        // pause, the direct call and the quit within Relaunch.
        Progress::instance()->wins = 1;
        engine->SetPaused(true);
        Progress::Save();
        Relaunch();
        EXPECT_EQ(std::filesystem::symlink_status(file).type(), kind);
        EXPECT_EQ(std::filesystem::file_size(file, noSize), size);
        EXPECT_EQ(std::filesystem::symlink_status(file + ".damaged").type(), copyKind);
        EXPECT_EQ(RecentWarnings().size(), 1u) << "said once";
    }

    /// Starts another run, with its data in that folder.
    void LaunchIn(const std::string& folder) {
        // emplace destroys the running engine before it builds the next, so two never run at once.
        // Seed and clock are those of the fixture.
        engine.emplace(Engine::Options{.assets = Testing::SourcePath("assets"),
                                       .persistentData = folder,
                                       .seed = seed,
                                       .virtualClock = wallClock});
    }

    /// Saves twice: each failure must say which file and why.
    void ExpectEachSaveToSayItFailed(const std::string& saved, const std::string& reason) {
        // Drops what earlier runs logged, so that exactly the two saves below are counted.
        Log::Clear();
        Progress::instance()->wins = 2;
        Progress::Save();
        Progress::Save();
        const std::vector<std::string> warnings = RecentWarnings();
        ASSERT_EQ(warnings.size(), 2u);
        for (const std::string& warning : warnings) {
            EXPECT_THAT(warning, testing::StartsWith("Save failed: " + saved + ": cannot "));
            EXPECT_THAT(warning, testing::EndsWith(reason));
        }
    }

    // The name joins the namespace and the type of the block with a dot.
    std::string file = dataFolder + "/Wendle/Saves.Progress";
};

TEST_F(SavedBlock, IsWrittenAtPauseAndQuitAlone) {
    Progress::instance()->wins = 1;
    RunFrames();
    // Changing a value and running frames does not write.
    EXPECT_FALSE(Files::Read(file));

    engine->SetPaused(true);
    // Changed after the pause has saved, so the file must still hold 1 when the app resumes. The
    // quit in Relaunch then writes the 2.
    Progress::instance()->wins = 2;
    engine->SetPaused(false);
    EXPECT_EQ(WDataHelper::Load<Progress>(TextAsset(*Files::Read(file)))->wins, 1);

    Progress::instance()->volume->SetValue(0.25f);
    Relaunch();
    EXPECT_EQ(Progress::instance()->wins, 2);
    EXPECT_EQ(Progress::instance()->volume->value(), 0.25f);
}

TEST_F(SavedBlock, FillsInWhatAnOlderFileLacks) {
    // Written before the first instance(), which reads it.
    WDataHelper::Save(WinsAlone{7}, file);
    EXPECT_EQ(Progress::instance()->wins, 7);
    EXPECT_EQ(Progress::instance()->volume->value(), 1.f);
}

TEST_F(SavedBlock, DamagedFileIsKeptAsideAndWhatPrecedesTheDamageIsRead) {
    Progress::instance()->wins = 5;
    Progress::instance()->volume->SetValue(0.25f);
    Relaunch();
    const std::string whole = *Files::Read(file);
    // Its tag comes before its name's flag and length, which come before the name's wide characters.
    const size_t volumeStart = whole.find("_\0v\0o", 0, 5) - 6;
    // Makes sure that the six bytes stepped back over end at the tag, as the flip below is meant
    // for that byte alone.
    ASSERT_EQ(whole[volumeStart], '\x01');
    std::string flipped = whole;
    flipped[volumeStart] ^= 1;  // No entry starts with the byte that this makes.
    // Entries that read well but name no field: their values would be gone with the next save.
    std::string misnamed = whole;
    // The length 7 lets find look past the zero bytes between the letters. Offset 6 is the low
    // byte of the n, and flipping its last bit gives o; the name keeps its length, so the entry
    // still reads well.
    misnamed[whole.find("_\0w\0i\0n", 0, 7) + 6] ^= 1;  // "_wios"
    std::string valueMisnamed = whole;
    valueMisnamed[whole.find("_\0v\0a\0l", 0, 7) + 2] ^= 1;  // "_walue"

    // Expected values show how far reading got. One byte less still leaves both fields, while four
    // bytes less lose the volume, which Init then sets to 1. With the inner name damaged the
    // volume object does exist, so Init leaves it alone and its value stays 0. The empty case
    // comes first because no case removes the damaged copy, and it expects none to exist.
    const struct {
        const char* name;
        std::string bytes;
        int wins;
        float volume;
    } cases[] = {
        {"empty", "", 0, 1.f},
        {"its last byte cut", whole.substr(0, whole.size() - 1), 5, 0.25f},
        {"cut in its second field", whole.substr(0, whole.size() - 4), 5, 1.f},
        {"a bit flipped in its second field's tag", flipped, 5, 1.f},
        {"a bit flipped in its first field's name", misnamed, 0, 0.25f},
        {"a bit flipped in the name of its second field's value", valueMisnamed, 5, 0.f},
        {"not a save", "not a save", 0, 1.f},
    };
    for (const auto& damaged : cases) {
        // The block has not been touched since the last Relaunch, so the instance() below reads
        // these bytes.
        Files::Write(file, damaged.bytes);
        Log::Clear();
        EXPECT_EQ(Progress::instance()->wins, damaged.wins) << damaged.name;
        EXPECT_EQ(Progress::instance()->volume->value(), damaged.volume) << damaged.name;
        const std::vector<std::string> warnings = RecentWarnings();
        ASSERT_EQ(warnings.size(), 1u) << damaged.name;
        EXPECT_THAT(warnings[0], testing::HasSubstr(file)) << damaged.name;
        // Only the latest damaged file is kept, and one that held nothing is not worth keeping.
        if (damaged.bytes.empty()) {
            EXPECT_FALSE(std::filesystem::exists(file + ".damaged"));
        } else {
            EXPECT_THAT(warnings[0], testing::HasSubstr("kept it as " + file + ".damaged")) << damaged.name;
            EXPECT_EQ(Files::Read(file + ".damaged"), damaged.bytes) << damaged.name;
        }

        // Quitting saves the recovered block. Reading the file straight through Archive then shows
        // that it is whole again, with the recovered wins in it.
        Relaunch();
        const auto recovered = std::make_unique<Progress>();
        EXPECT_NO_THROW(Archive::Read(*Files::Read(file), TypeOf<Progress>(), SelfOf(recovered.get()))) << damaged.name;
        EXPECT_EQ(recovered->wins, damaged.wins) << damaged.name;
    }
}

TEST_F(SavedBlock, FileThatCannotBeReadOrKeptAsideIsNeverWrittenOverInThatRun) {
    namespace fs = std::filesystem;
    // Each spoil replaces or changes the file that the run before it saved. Opening a pipe for
    // reading normally waits for a writer, and /dev/zero has no end, so a load that simply opened
    // and read them would hang.
    const struct {
        const char* reason;
        Spoil spoil;
    } cases[] = {
        {"is a folder", [](const std::string& file) { fs::remove(file), fs::create_directory(file); }},
        {"is a named pipe", [](const std::string& file) { fs::remove(file), mkfifo(file.c_str(), 0644); }},
        {"is a character device",
         [](const std::string& file) { fs::remove(file), fs::create_symlink("/dev/zero", file); }},
        // It starts at an address that nothing is mapped at, so reading it fails as a bad disk would.
        {"cannot read: Input/output error",
         [](const std::string& file) { fs::remove(file), fs::create_symlink("/proc/self/mem", file); }},
        {"holds 1048577 bytes, more than the 1048576",
         [](const std::string& file) { fs::resize_file(file, WDataHelper::kLargestFile + 1); }},
        {"an entry starts with a byte that starts none",
         [](const std::string& file) {
             Files::Write(file, "not a save");
             // A folder already stands where the damaged copy would go, so the copy cannot be
             // kept.
             fs::create_directory(file + ".damaged");
         }},
    };
    for (const auto& unreadable : cases) {
        SCOPED_TRACE(unreadable.reason);
        ExpectPlaysOnWithoutWritingOver(unreadable.spoil, unreadable.reason);
        // Clears the way before the block is loaded again, so that the next case can save a proper
        // file first. remove_all takes away a link and not what it points to.
        fs::remove_all(file);
        fs::remove_all(file + ".damaged");
    }
}

TEST_F(SavedBlock, FileThatItsPermissionsHideIsNeverWrittenOverInThatRun) {
    // Held until the test ends. A privileged user can open a file whatever its mode, which would
    // leave this test without a failure to look at.
    const Testing::PermissionsHold hold;
    if (!hold.holds()) {
        GTEST_SKIP() << "run with powers that pass over a file's permissions, and that could not be put away";
    }
    // Mode 0 stops opening but not looking: type and size come from the folder's entry and the
    // file's metadata, so the helper can still compare them.
    ExpectPlaysOnWithoutWritingOver([](const std::string& file) { chmod(file.c_str(), 0); },
                                    "cannot open: Permission denied");
}

TEST_F(SavedBlock, FailingWriteLeavesTheOldFileWhole) {
    Progress::instance()->wins = 1;
    Progress::Save();
    const auto old = Files::Read(file);

    // As a full disk would, the system takes the first ten bytes and refuses the rest.
    rlimit usual;
    getrlimit(RLIMIT_FSIZE, &usual);
    // Lowers only the soft limit. The hard one stays, as an unprivileged process could not raise
    // it again afterwards.
    const rlimit tiny{10, usual.rlim_max};
    // Ignored before the limit is set, because by default this signal ends the process. Ignored,
    // it lets the write fail with an error instead.
    const auto usualHandler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tiny);
    Progress::instance()->wins = 2;
    Progress::Save();
    // Restored before the checks, since the limit holds for each file that the process writes,
    // test output included.
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, usualHandler);

    EXPECT_EQ(Files::Read(file), old);
    // One entry means that the half-written temporary file was removed too.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dataFolder + "/Wendle"), {}), 1);
}

TEST_F(SavedBlock, FailedWriteWithNoFolderToWriteInSaysSoEachTime) {
    const std::string plainFile = dataFolder + "/plain";
    Files::Write(plainFile, "not a folder");
    const struct {
        const char* name;
        std::string dataFolder;
        std::function<void()> spoil;
    } cases[] = {
        {"its folder is a file", dataFolder, [this] { Files::Write(dataFolder + "/Wendle", "not a folder"); }},
        {"the data folder is a file", plainFile, [] {}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        // The engine starts before the spoil, and the block is first touched after it. Whatever
        // the previous engine logs as it ends is dropped by the Log::Clear in the check.
        LaunchIn(each.dataFolder);
        each.spoil();
        ExpectEachSaveToSayItFailed(each.dataFolder + "/Wendle/Saves.Progress", "Not a directory");
    }
}

TEST_F(SavedBlock, FailedWriteOnAFullOrReadOnlyDiskSaysSoAndKeepsTheOldFile) {
    const struct {
        const char* reason;
        std::function<bool(Testing::SmallDisk&)> spoil;
    } cases[] = {
        {"No space left on device",
         [](Testing::SmallDisk& disk) {
             // Twice the disk's size cannot fit, so the stream takes up what room there is and its
             // own failure is ignored.
             std::ofstream(disk.path() + "/filler") << std::string(disk.size() * 2, 'x');
             return true;
         }},
        {"Read-only file system", [](Testing::SmallDisk& disk) { return disk.MakeReadOnly(); }},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.reason);
        // Made anew for each case, since the one before is left full or read-only.
        Testing::SmallDisk disk(256 * 1024);
        if (!disk.isMounted()) {
            GTEST_SKIP() << disk.failure();
        }
        LaunchIn(disk.path());
        Progress::instance()->wins = 1;
        Progress::Save();
        const std::string saved = disk.path() + "/Wendle/Saves.Progress";
        const std::optional<std::string> old = Files::Read(saved);
        // Without a good first save, the comparison with the old file would prove nothing.
        ASSERT_TRUE(old);
        ASSERT_TRUE(each.spoil(disk)) << disk.failure();

        // The loaded block holds 1, and the check sets 2 before it saves, so a file that was
        // written over would differ.
        ExpectEachSaveToSayItFailed(saved, each.reason);
        EXPECT_EQ(Files::Read(saved), old);
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(disk.path() + "/Wendle"), {}), 1);
        engine.reset();  // While the disk is there for its last save.
    }
}

TEST_F(SavedBlock, FirstLoadDeletesWhatRunsKilledWhileSavingLeft) {
    // Obtains the id of a process that has surely ended. waitpid matters, as an ended child that
    // was not waited for still counts as existing. The child leaves by _exit, so it neither runs
    // the parent's exit handlers nor flushes its copied output buffers.
    const pid_t ended = fork();
    if (ended == 0) {
        _exit(0);
    }
    waitpid(ended, nullptr, 0);
    const std::string killed = file + "." + std::to_string(ended) + ".tmp";
    // The parent of this test is still running, so a temporary file with its id may be in use and
    // must stay.
    const std::string running = dataFolder + "/Wendle/Game.DataAds." + std::to_string(getppid()) + ".tmp";
    Files::Write(killed, "half a save");
    Files::Write(running, "half a save");

    Relaunch();
    // Called only for its effect: the first load does the clearing.
    Progress::instance();
    EXPECT_FALSE(std::filesystem::exists(killed));
    EXPECT_TRUE(std::filesystem::exists(running));
}

TEST_F(SavedBlock, StartsAfreshAfterEitherDelete) {
    Files::Write(dataFolder + "/Wendle/Folder/Kept", "kept");
    // Both ways must remove the file and reset the block in memory. If the 3 stayed in memory, the
    // quit in Relaunch would write it back.
    for (void (*remove)() : {Progress::Delete, WDataBlockHelper::ClearDeviceData}) {
        Progress::instance()->wins = 3;
        Progress::Save();
        remove();
        EXPECT_FALSE(Files::Read(file));

        Relaunch();
        EXPECT_EQ(WDataHelper::Load<Progress>(file)->wins, 0);
    }
    // Neither way reaches into a subfolder.
    EXPECT_EQ(Files::Read(dataFolder + "/Wendle/Folder/Kept"), "kept");
}

TEST_F(SavedBlock, CanBeFirstMadeAfterTheQuitNotice) {
    // The block is not touched before the quit event, so it is made, loaded and saved during the
    // quit itself. The plus turns the lambda into a plain function pointer, which is added without
    // an owner.
    AppEventHub::instance()->eventApplicationQuit.Add(+[] {
        Progress::instance()->wins = 9;
        Progress::Save();
    });
    Relaunch();
    EXPECT_EQ(Progress::instance()->wins, 9);
}

}  // namespace
}  // namespace Saves
