/*
 * Holds the splash scene until both a timed wait and the services' initialisation have finished,
 * then changes scene. The two steps each set a flag, and the frame update polls the pair, so it
 * does not matter which finishes first.
 */
#include "game/Scripts/Logic/Startup/SplashController.h"

#include "nollex/NollexSDK.h"
#include "nollex/Scenes/SceneManager.h"
#include "platform/device/Application.h"
#include "platform/fields/Fields.h"
#include "platform/flow/Wait.h"

using namespace Platform;

const Registration<SplashController> kRegistration;

void SplashController::Describe(Fields<SplashController>& fields) {
    fields.Add("timeLoading", &SplashController::timeLoading);
    fields.Add("nextScene", &SplashController::nextScene);
}

void SplashController::GameInit() {
    Nollex::NollexSDK::Init();
    _initComplete = true;
}

void SplashController::OnWake() {
    Application::current().targetFrameRate = 60;
}

void SplashController::OnStart() {
    WaitForLoading().Forget();
    GameInit();
}

void SplashController::OnFrame() {
    if (_loadingComplete && _initComplete) {
        // Both flags are cleared before the change is requested, so further frames on this scene
        // cannot request it again.
        _loadingComplete = false;
        _initComplete = false;
        Nollex::SceneManager::INSTANCE()->ChangeScene(nextScene);
    }
}

Flow<> SplashController::WaitForLoading() {
    co_await Seconds(timeLoading);
    _loadingComplete = true;
}
