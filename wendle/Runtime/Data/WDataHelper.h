#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/fields/Fields.h"

namespace Platform {
class TextAsset;
}

namespace Wendle {

/// Described objects to and from save files. A load, save or delete that fails is neither thrown nor shown: the game
/// carries on. "Device" paths are in the player's save folder, "project" paths among the game's own files.
class WDataHelper {
public:
    static std::string GetDevicePath(const std::string& filePath);
    static std::string GetProjectPath(const std::string& filePath);

    /// Null when the file is missing or damaged.
    template <class T>
    static std::unique_ptr<T> Load(const std::string& filePath) {
        const std::optional<std::string> bytes = ReadFile(filePath);
        return bytes ? Deserialise<T>(*bytes) : nullptr;
    }

    template <class T>
    static std::unique_ptr<T> Load(const Platform::TextAsset& asset) {
        return Deserialise<T>(BytesOf(asset));
    }

    template <class T>
    static std::unique_ptr<T> LoadFromDevice(const std::string& fileName) {
        return Load<T>(GetDevicePath(fileName));
    }

    template <class T>
    static std::unique_ptr<T> LoadFromProject(const std::string& fileName) {
        return Load<T>(GetProjectPath(fileName));
    }

    /// A failure leaves the old file whole.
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

    /// Where the failures go. It discards them; give it a body to look into a save problem.
    static void Log(const std::string&) {}

private:
    static constexpr const char* s_deviceFolderName = "Wendle";

    template <class T>
    static std::unique_ptr<T> Deserialise(std::string_view bytes) {
        auto data = std::make_unique<T>();
        return TryRead(bytes, Platform::TypeOf<T>(), Platform::SelfOf(data.get())) ? std::move(data) : nullptr;
    }

    static std::string_view BytesOf(const Platform::TextAsset& asset);
    static std::optional<std::string> ReadFile(const std::string& filePath);
    static bool TryRead(std::string_view bytes, const Platform::Type& type, void* self);
    static void WriteFile(const Platform::Type& type, const void* self, const std::string& filePath);
};

}  // namespace Wendle
