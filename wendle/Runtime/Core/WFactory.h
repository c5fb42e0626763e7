/*
 * Gives static access to a template kept in a settings asset, which is loaded on first use and
 * shared from then on.
 */
#pragma once

#include "platform/assets/Template.h"
#include "wendle/Runtime/Components/AssetSingleton.h"

namespace Wendle {

/// The framework's own settings.
class WFactory final : public AssetSingleton<WFactory> {
public:
    static void Describe(Platform::Fields<WFactory>& fields);

    static Platform::Ref<Platform::Template> sceneLoaderTemplate() { return instance()->_sceneLoaderTemplate; }

private:
    Platform::Ref<Platform::Template> _sceneLoaderTemplate;
};

}  // namespace Wendle
