#pragma once

#include "platform/assets/Assets.h"
#include "platform/core/RunState.h"
#include "platform/core/TypeName.h"

namespace Wendle {

/// The base of a settings asset of which there is one: `AssetSingletons/Game.FactoryConfig.yaml`, say.
template <class T>
class AssetSingleton : public Platform::Asset {
public:
    static std::string s_rootFolderName() { return "AssetSingletons"; }

    /// Absent while the file is missing.
    static Platform::Ref<T> instance() {
        Platform::Ref<T>& s_instance = Platform::RunState<Platform::Ref<T>, AssetSingleton>::Get();
        if (!s_instance) {
            s_instance = Platform::Assets::TryLoad<T>(s_rootFolderName() + "/" + Platform::QualifiedName(typeid(T)));
        }
        return s_instance;
    }
};

}  // namespace Wendle
