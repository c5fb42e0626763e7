/*
 * Moves described objects between memory and files, turning most failures into log lines. A load
 * reads the bytes, then tries them whole; if they are damaged, it counts the sound entries and
 * reads just those into a fresh object. The set of held files links loading to saving: a file that
 * could be neither read nor kept aside is entered there, and WriteFile skips it until a deletion
 * has removed it.
 */
#include "wendle/Runtime/Data/WDataHelper.h"

#include <fmt/core.h>

#include <set>
#include <utility>
#include <vector>

#include "platform/core/Paths.h"
#include "platform/core/RunState.h"
#include "platform/storage/Archive.h"
#include "platform/storage/Files.h"
#include "platform/storage/TextAsset.h"

namespace Wendle {

using namespace Platform;

namespace {

// Runs the action and reports whether it finished. The complaint needs one placeholder, for the
// exception's text.
template <class Action>
bool Attempt(fmt::format_string<const char*> complaint, Action action) {
    try {
        action();
        return true;
    } catch (const std::exception& failure) {
        WDataHelper::Log(fmt::format(complaint, failure.what()));
        return false;
    }
}

/// What this run knows of the save folder.
struct FolderState {
    bool isSwept = false;             ///< Of what runs that were killed while they saved left there.
    std::set<std::string> heldFiles;  ///< Those it could neither read nor keep aside, and so must not write over.
};

std::set<std::string>& HeldFiles() {
    return RunState<FolderState>::Get().heldFiles;
}

/// Those that have gone since, which may be written again.
void ReleaseDeleted() {
    std::erase_if(HeldFiles(), [](const std::string& path) {
        std::error_code error;
        // Looks at a link itself and not at its target, so a dangling link still counts as there.
        // An error other than absence gives another type, which keeps the file held.
        return std::filesystem::symlink_status(path, error).type() == std::filesystem::file_type::not_found;
    });
}

}  // namespace

std::string WDataHelper::GetDevicePath(const std::string& filePath) {
    return std::filesystem::path(Paths::current().persistentData) / s_deviceFolderName / filePath;
}

std::string WDataHelper::GetProjectPath(const std::string& filePath) {
    return std::filesystem::path(Paths::current().assets) / filePath;
}

void WDataHelper::Delete(const std::string& filePath) {
    Attempt("Delete failed: {0}", [&] {
        if (!Files::Delete(filePath)) {
            Log("Can't delete, file " + filePath + " does not exist!", LogLevel::Info);
        }
    });
    // Runs after a failed deletion too, which does no harm: a file that is still there stays held.
    ReleaseDeleted();
}

void WDataHelper::DeleteInDevice(const std::string& fileName) {
    Delete(GetDevicePath(fileName));
}

void WDataHelper::DeleteInProject(const std::string& fileName) {
    Delete(GetProjectPath(fileName));
}

void WDataHelper::DeleteAllInDevice() {
    Files::DeleteAllIn(GetDevicePath(""));
    ReleaseDeleted();
}

void WDataHelper::DeleteAbandonedWrites() {
    // The flag is set before the sweep starts, so there is one sweep in a run, however many loads
    // follow.
    if (!std::exchange(RunState<FolderState>::Get().isSwept, true)) {
        Files::DeleteAbandonedWrites(GetDevicePath(""));
    }
}

void WDataHelper::Log(const std::string& message, LogLevel level) {
    Platform::Log::Write(level, message);
}

std::string_view WDataHelper::BytesOf(const TextAsset& asset) {
    return asset.bytes();
}

std::optional<std::string> WDataHelper::ReadFile(const std::string& filePath) {
    try {
        std::optional<std::string> bytes = Files::Read(filePath, kLargestFile);
        if (!bytes) {
            Log("Can't load, file " + filePath + " does not exist! creating new file", LogLevel::Info);
        }
        return bytes;
    } catch (const std::exception& failure) {  // It names the file.
        // The caller gets the same empty result as for a missing file, so this entry is what stops
        // the next save from replacing the contents.
        HeldFiles().insert(filePath);
        Log(fmt::format("Load failed: {}; playing on the defaults, and its progress will not be saved this time",
                        failure.what()));
        return std::nullopt;
    }
}

std::optional<size_t> WDataHelper::TryRead(std::string_view bytes, const Type& type, void* self,
                                           const std::string& filePath) {
    size_t soundEntries = 0;
    std::string damage;
    try {
        std::vector<std::string> strays;
        Archive::Read(bytes, type, self, &strays);
        // This game writes no entry that it does not read, so a name that no field has is most likely a damaged one,
        // and its value would be gone with the next save.
        if (!strays.empty() && !filePath.empty()) {
            // With three strays the message names the first and adds ", and 2 more,".
            KeepAside(filePath, bytes,
                      fmt::format("an entry named \"{}\"{} matches no field", strays.front(),
                                  strays.size() == 1 ? "" : fmt::format(", and {} more,", strays.size() - 1)),
                      "reading the rest");
        }
        // Empty means that the object is filled and usable, even when strays were found.
        return std::nullopt;
    } catch (const Archive::Damaged& failure) {
        soundEntries = failure.soundEntries;
        damage = failure.what();
    } catch (const std::exception& failure) {
        // Other failures leave the count at 0, so the load gives no object and the caller falls
        // back on defaults.
        damage = failure.what();
    }
    // A count of 1 reads "reading the entry before the damage", and 3 reads "reading the 3 entries
    // before the damage".
    const std::string outcome =
        soundEntries == 0 ? std::string("starting from the defaults")
                          : fmt::format("reading the {} before the damage",
                                        soundEntries == 1 ? "entry" : fmt::format("{} entries", soundEntries));
    if (filePath.empty()) {
        Log(fmt::format("Load failed: {}; {}", damage, outcome));
    } else if (bytes.empty()) {
        // An empty file has no bytes worth a copy, so it is only reported and the next save may
        // replace it.
        Log(fmt::format("Load failed: {}: is empty; {}", filePath, outcome));
    } else {
        KeepAside(filePath, bytes, damage, outcome);
    }
    return soundEntries;
}

void WDataHelper::KeepAside(const std::string& filePath, std::string_view bytes, const std::string& damage,
                            const std::string& outcome) {
    try {
        const std::string copy = Files::KeepDamaged(filePath, bytes);
        Log(fmt::format("Load failed: {}: {}; kept it as {}, {}", filePath, damage, copy, outcome));
    } catch (const std::exception& failure) {
        // Without a copy, the original is the last place that has these bytes, so it must not be
        // overwritten.
        HeldFiles().insert(filePath);
        Log(
            fmt::format("Load failed: {}: {}; {}, and its progress will not be saved this time, as the file could not "
                        "be kept aside: {}",
                        filePath, damage, outcome, failure.what()));
    }
}

// The object must be newly made, since the failed first read may have changed it. The count is the
// one TryRead returned.
bool WDataHelper::ReadLeading(std::string_view bytes, const Type& type, void* self, size_t count) {
    return Attempt("Load failed: {0}", [&] { Archive::ReadLeading(bytes, type, self, count); });
}

void WDataHelper::WriteFile(const Type& type, const void* self, const std::string& filePath) {
    if (HeldFiles().contains(filePath)) {
        return;  // The log has said so, when the file could not be read.
    }
    // The archive is built inside the attempt, so a failure there is logged as well, and it comes
    // before the file is touched.
    Attempt("Save failed: {0}", [&] { Files::Write(filePath, Archive::Write(type, self)); });
}

}  // namespace Wendle
