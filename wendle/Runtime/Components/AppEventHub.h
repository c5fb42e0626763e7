#pragma once

#include "platform/core/Event.h"
#include "wendle/Runtime/Components/SingletonComponent.h"

namespace Wendle {

/// Turns the engine's notices into events, for objects that are not components.
class AppEventHub final : public SingletonComponent<AppEventHub> {
public:
    Platform::Event<> eventUpdate;
    Platform::Event<> eventLateUpdate;

    /// `instance()` is already absent in its handlers.
    Platform::Event<> eventApplicationQuit;
    Platform::Event<bool> eventApplicationPause;
    Platform::Event<bool> eventApplicationFocus;
    Platform::Event<> eventFixedUpdate;

    /// With the previous scene and the new one.
    Platform::Event<const Platform::Scene&, const Platform::Scene&> eventActiveSceneChanged;

private:
    void OnWake() override;
    void OnDestroy() override;
    void OnQuit() override;
    void OnFrame() override { eventUpdate.Raise(); }
    void OnLateFrame() override { eventLateUpdate.Raise(); }
    void OnPhysicsStep() override { eventFixedUpdate.Raise(); }
    void OnPause(bool isPaused) override { eventApplicationPause.Raise(isPaused); }
    void OnFocus(bool hasFocus) override { eventApplicationFocus.Raise(hasFocus); }

    void World_EventActiveSceneChanged(const Platform::Scene& previous, const Platform::Scene& current);
};

}  // namespace Wendle
