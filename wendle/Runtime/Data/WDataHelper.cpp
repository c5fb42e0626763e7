#include "wendle/Runtime/Data/WDataHelper.h"

#include <fmt/core.h>

#include "platform/core/Paths.h"
#include "platform/storage/Archive.h"
#include "platform/storage/Files.h"
#include "platform/storage/TextAsset.h"

namespace Wendle {

using namespace Platform;

namespace {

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
            Log("Can't delete, file " + filePath + " does not exist!");
        }
    });
}

void WDataHelper::DeleteInDevice(const std::string& fileName) {
    Delete(GetDevicePath(fileName));
}

void WDataHelper::DeleteInProject(const std::string& fileName) {
    Delete(GetProjectPath(fileName));
}

void WDataHelper::DeleteAllInDevice() {
    Files::DeleteAllIn(GetDevicePath(""));
}

std::string_view WDataHelper::BytesOf(const TextAsset& asset) {
    return asset.bytes();
}

std::optional<std::string> WDataHelper::ReadFile(const std::string& filePath) {
    std::optional<std::string> bytes;
    if (Attempt("Load failed: {0}", [&] { bytes = Files::Read(filePath); }) && !bytes) {
        Log("Can't load, file " + filePath + " does not exist! creating new file");
    }
    return bytes;
}

bool WDataHelper::TryRead(std::string_view bytes, const Type& type, void* self) {
    return Attempt("Load failed: {0}", [&] { Archive::Read(bytes, type, self); });
}

void WDataHelper::WriteFile(const Type& type, const void* self, const std::string& filePath) {
    Attempt("Save failed: {0}", [&] { Files::Write(filePath, Archive::Write(type, self)); });
}

}  // namespace Wendle
