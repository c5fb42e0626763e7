#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Log.h"
#include "platform/fields/Fields.h"

namespace Platform {
class TextAsset;
}

namespace Wendle {

/// Described objects to and from save files. A load, save or delete that fails is never thrown: the game carries on,
/// and the log says what went wrong, naming the file, once for each failure. "Device" paths are in the player's save
/// folder, "project" paths among the game's own files.
///
/// A file that is there but cannot be read (for its permissions, a folder or a pipe in its place, more than
/// `kLargestFile` bytes) is never written over in that run, so that what it holds is still there for the next. A
/// damaged one is kept as "<file>.damaged", and gives the fields whose entries come before the damage; so is one with
/// an entry whose name no field has, which gives all the rest.
class WDataHelper {
public:
    /// Far beyond any honest save, which holds a few kilobytes.
    static constexpr size_t kLargestFile = 1 << 20;

    static std::string GetDevicePath(const std::string& filePath);
    static std::string GetProjectPath(const std::string& filePath);

    /// Null when the file is missing or cannot be read, or when nothing before its damage can be.
    template <class T>
    static std::unique_ptr<T> Load(const std::string& filePath) {
        const std::optional<std::string> bytes = ReadFile(filePath);
        return bytes ? Deserialise<T>(*bytes, filePath) : nullptr;
    }

    template <class T>
    static std::unique_ptr<T> Load(const Platform::TextAsset& asset) {
        return Deserialise<T>(BytesOf(asset), "");
    }

    /// The first of a run also deletes what runs that were killed while they saved left in the folder.
    template <class T>
    static std::unique_ptr<T> LoadFromDevice(const std::string& fileName) {
        DeleteAbandonedWrites();
        return Load<T>(GetDevicePath(fileName));
    }

    template <class T>
    static std::unique_ptr<T> LoadFromProject(const std::string& fileName) {
        return Load<T>(GetProjectPath(fileName));
    }

    /// A failure leaves the old file whole. Nothing is written over a file that could not be read in this run.
    template <class T>
    static void Save(const T& data, const std::string& filePath) {
        WriteFile(Platform::TypeOf<T>(), Platform::SelfOf(&data), filePath);
    }

    template <class T>
    static void SaveToDevice(const T& data, const std::string& fileName) {
        Save(data, GetDevicePath(fileName));
    }

    template <class T>
    static void SaveToProject(const T& data, const std::string& fileName) {
        Save(data, GetProjectPath(fileName));
    }

    static void Delete(const std::string& filePath);
    static void DeleteInDevice(const std::string& fileName);
    static void DeleteInProject(const std::string& fileName);

    /// Leaves sub-folders alone. Unlike the rest, it throws when a file cannot be deleted.
    static void DeleteAllInDevice();

    /// Where the failures go: the game's log. A failure is a warning, since the game plays on.
    static void Log(const std::string& message, Platform::LogLevel level = Platform::LogLevel::Warning);

private:
    static constexpr const char* s_deviceFolderName = "Wendle";

    /// `filePath` is empty for bytes that come from no file of the player's.
    template <class T>
    static std::unique_ptr<T> Deserialise(std::string_view bytes, const std::string& filePath) {
        const Platform::Type& type = Platform::TypeOf<T>();
        auto data = std::make_unique<T>();
        const std::optional<size_t> soundEntries = TryRead(bytes, type, Platform::SelfOf(data.get()), filePath);
        if (!soundEntries) {
            return data;
        }
        if (*soundEntries == 0) {
            return nullptr;
        }
        data = std::make_unique<T>();  // The damaged entry may have left its field half set.
        return ReadLeading(bytes, type, Platform::SelfOf(data.get()), *soundEntries) ? std::move(data) : nullptr;
    }

    static void DeleteAbandonedWrites();
    static std::string_view BytesOf(const Platform::TextAsset& asset);
    static std::optional<std::string> ReadFile(const std::string& filePath);

    /// Nothing when the bytes are whole. For damaged ones, which it reports (and keeps aside, for a file), how many
    /// entries come before the damage.
    static std::optional<size_t> TryRead(std::string_view bytes, const Platform::Type& type, void* self,
                                         const std::string& filePath);
    /// Before the next save writes over the damaged bytes, and says so; when that fails, it is not written this run.
    static void KeepAside(const std::string& filePath, std::string_view bytes, const std::string& damage,
                          const std::string& outcome);
    static bool ReadLeading(std::string_view bytes, const Platform::Type& type, void* self, size_t count);
    static void WriteFile(const Platform::Type& type, const void* self, const std::string& filePath);
};

}  // namespace Wendle
