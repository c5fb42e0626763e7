#pragma once

// Templates that are loaded only when they are wanted, and let go of afterwards: screens, skins, levels.
//
//     AssetHandle level = co_await LoadAsync(_levelAsset);
//     Instantiate(level.asset());
//
// A load never finishes in the frame that asks for it. A wrong file fails the flow with a `DataError`.

#include <memory>
#include <string>

#include "platform/assets/Template.h"
#include "platform/flow/Flow.h"

namespace Platform {

struct Data;

/// Names a template without loading it. A data file that names a missing one is wrong. Copies share one path, so that
/// handing a reference to a flow asks the heap for nothing.
class AssetRef {
public:
    AssetRef() = default;
    explicit AssetRef(std::string path)
        : _path(path.empty() ? nullptr : std::make_shared<const std::string>(std::move(path))) {}

    static AssetRef FromData(const Data& data);
    Data ToData() const;

    const std::string& path() const { return _path ? *_path : s_noPath; }
    explicit operator bool() const { return _path != nullptr; }
    bool operator==(const AssetRef& other) const { return path() == other.path(); }

private:
    static inline const std::string s_noPath;

    std::shared_ptr<const std::string> _path;  ///< Null for no template.
};

/// Keeps a template loaded until the last copy of the handle is released or destroyed. Its instances do not need it.
class AssetHandle {
public:
    AssetHandle() = default;
    explicit AssetHandle(std::shared_ptr<Template> held) : _held(std::move(held)) {}

    Ref<Template> asset() const { return _held.get(); }
    void Release() { _held.reset(); }

private:
    std::shared_ptr<Template> _held;
};

Flow<AssetHandle> LoadAsync(AssetRef asset);

/// Loads, and makes one copy. Ends silently when the parent is destroyed meanwhile. To release the copy, `Destroy` it.
Flow<Ref<SceneObject>> InstantiateAsync(AssetRef asset, Placement placement = {});

}  // namespace Platform
