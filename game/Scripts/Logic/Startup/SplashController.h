#pragma once

#include "platform/flow/Flow.h"
#include "platform/scene/Component.h"

/// Starts the services, and leaves for the home scene after a while.
class SplashController final : public Platform::Component {
public:
    static void Describe(Platform::Fields<SplashController>& fields);

    void GameInit();

    float timeLoading = 3.f;  ///< Seconds.
    std::string nextScene = "Game";

private:
    void OnWake() override;
    void OnStart() override;
    void OnFrame() override;
    Platform::Flow<> WaitForLoading();

    bool _loadingComplete = false;
    bool _initComplete = false;
};
