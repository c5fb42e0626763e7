/*
 * Lets code reach a few templates through static getters on one shared asset, with no scene object
 * needed. The popup is held as an AssetRef, while the other two are Refs to the templates
 * themselves.
 */
#pragma once

#include "platform/assets/AssetRef.h"
#include "wendle/Runtime/Components/AssetSingleton.h"

namespace Game {

/// Templates that code makes with no scene to name them.
class FactoryTemplate final : public Wendle::AssetSingleton<FactoryTemplate> {
public:
    static void Describe(Platform::Fields<FactoryTemplate>& fields);

    static const Platform::AssetRef& adsBreakPopup() { return instance()->_adsBreakPopup; }
    static Platform::Ref<Platform::Template> gameInit() { return instance()->_gameInit; }
    static Platform::Ref<Platform::Template> uiNotificationText() { return instance()->_uiNotificationText; }

private:
    Platform::AssetRef _adsBreakPopup;
    Platform::Ref<Platform::Template> _gameInit;
    Platform::Ref<Platform::Template> _uiNotificationText;
};

}  // namespace Game
