/*
 * Creates the game's start-up object from a template through a start-up hook, then ties stored
 * settings to the systems that use them. Once the object starts, it sets the frame pacing and
 * connects music, sound, vibration and ads. Each connection applies the stored value first and
 * then subscribes to its changes.
 */
#include "game/Scripts/Logic/Startup/GameInit.h"

#include "game/Scripts/Data/DataAds.h"
#include "game/Scripts/Data/DataSettings.h"
#include "game/Scripts/Factory/FactoryTemplate.h"
#include "nollex/Ads/NollexAdsSdk.h"
#include "platform/device/Application.h"
#include "platform/device/Haptics.h"
#include "platform/fields/Fields.h"
#include "platform/scene/StartupHook.h"
#include "wendle/Runtime/Audio/AudioManager.h"
#include "wendle/Runtime/Extensions/ExtensionsSceneObject.h"

namespace Game {

using namespace Platform;
using namespace Wendle;

const Registration<GameInit> kRegistration;

const StartupHook kStartup(&GameInit::StartupInit);

void GameInit::StartupInit() {
    ExtensionsSceneObject::Create(FactoryTemplate::gameInit());
}

void GameInit::InitRemoveAds() {
    // The sense is inverted: the stored value says that ads are enabled, while the SDK is told
    // that they are removed, so true becomes SetRemoveAds(false). The lambda captures nothing,
    // which lets it convert to a plain function pointer and be used both for the first call and as
    // the handler.
    void (*const follow)(bool) = [](bool isEnabled) { Nollex::NollexAdsSdk::SetRemoveAds(!isEnabled); };
    follow(DataAds::interEnabled().value());
    DataAds::interEnabled().eventValueChanged.Add(follow);
}

void GameInit::InitSettings() {
    // The saved volumes are pushed once by hand, because the subscriptions below only deal with
    // later changes.
    AudioManager::volumeMusic().SetValue(DataSettings::musicVolume().value());
    AudioManager::volumeSound().SetValue(DataSettings::soundVolume().value());
    DataSettings::musicVolume().eventValueChanged.Add(
        this, [](float volume) { AudioManager::volumeMusic().SetValue(volume); });
    DataSettings::soundVolume().eventValueChanged.Add(
        this, [](float volume) { AudioManager::volumeSound().SetValue(volume); });

    Haptics::SetEnabled(DataSettings::vibration().value());
    DataSettings::vibration().eventValueChanged.Add(this, &GameInit::SettingsVibrationValue_EventValueChanged);
}

void GameInit::OnStart() {
    Application::current().targetFrameRate = 60;
    Application::current().verticalSync = false;
    InitSettings();
    InitRemoveAds();
}

void GameInit::SettingsVibrationValue_EventValueChanged(bool isOn) {
    Haptics::SetEnabled(isOn);
}

}  // namespace Game
