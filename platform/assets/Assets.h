#pragma once

#include <string>
#include <typeinfo>
#include <vector>

#include "platform/assets/Asset.h"
#include "platform/core/Ref.h"

namespace Platform {

/// The files under `assets/`. Each is read once, and what is loaded here stays for the run.
///
///     Instantiate(Assets::Load<Template>("Effects/Confetti"));
///
/// Game code rarely asks here: a `Ref` field that a data file fills in is loaded with that file.
class Assets {
public:
    /// Throws a `DataError` when the file is missing, wrong, or holds another kind of asset.
    template <class T>
    static Ref<T> Load(const std::string& path) {
        Asset& asset = LoadAny(path);
        if (T* wanted = dynamic_cast<T*>(&asset)) {
            return wanted;
        }
        FailKind(asset, typeid(T));
    }

    /// The same, but absent when there is no such file.
    template <class T>
    static Ref<T> TryLoad(const std::string& path) {
        return Exists(path) ? Load<T>(path) : nullptr;
    }

    static Asset& LoadAny(const std::string& path);
    static bool Exists(const std::string& path);

    /// A copy of a data asset that the caller owns, and may change without touching the original's other users.
    template <class T>
    static std::unique_ptr<T> Copy(const T& original) {
        return std::unique_ptr<T>(static_cast<T*>(CopyAny(original).release()));
    }

    /// Frees the templates that were only ever loaded through an `AssetRef` and are no longer held, and the parsed
    /// files.
    static void ReleaseUnused();

    /// The path of every asset in the folder, sorted.
    static std::vector<std::string> ListAll();

    /// Makes `yaml` the content of the file at `path` for this run, whatever the folder holds. For tests and tools.
    static void AddText(const std::string& path, std::string yaml);

private:
    static std::unique_ptr<Asset> CopyAny(const Asset& original);
    [[noreturn]] static void FailKind(const Asset& asset, const std::type_info& wanted);
};

}  // namespace Platform
