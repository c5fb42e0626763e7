/*
 * Turns template references from and to data, and loads and copies templates in flows.
 */
#include "platform/assets/AssetRef.h"

#include "platform/assets/private/AssetLibrary.h"
#include "platform/flow/Wait.h"
#include "platform/scene/Transform.h"

namespace Platform {

AssetRef AssetRef::FromData(const Data& data) {
    if (data.isNull()) {
        return {};
    }
    AssetLibrary::current().Require(data);
    return AssetRef(data.text);
}

Data AssetRef::ToData() const {
    return *this ? Data::Text(*_path) : Data{};
}

Flow<AssetHandle> LoadAsync(AssetRef asset) {
    co_await NextFrame(FlowPhase::FrameStart);
    co_return AssetHandle(AssetLibrary::current().Hold(asset.path()));
}

Flow<Ref<SceneObject>> InstantiateAsync(AssetRef asset, Placement placement) {
    if (placement.parent) {
        // Comes before the load, so that a parent destroyed during the wait ends the flow before
        // `placement` is used.
        co_await OwnedBy(*placement.parent);
    }
    const AssetHandle loaded = co_await LoadAsync(asset);
    // `loaded` keeps the template alive until the copy is made, and lets go of it when the flow
    // ends.
    co_return Instantiate(loaded.asset(), placement);
}

}  // namespace Platform
