#pragma once

#include <optional>
#include <string>

#include "platform/assets/SceneLoad.h"
#include "platform/fields/WiredEvent.h"
#include "platform/flow/Flow.h"
#include "wendle/Runtime/Components/SingletonComponent.h"

namespace Wendle {

/// The loading screen's timing, on unscaled time. What is seen is whatever its template wires to the events.
class SceneLoader : public SingletonComponent<SceneLoader> {
public:
    static void Describe(Platform::Fields<SceneLoader>& fields);

    // Each is ignored while a change runs. A change that fails, for a scene that does not exist or a handler that
    // throws, is logged and still ends with the fade-out, so that the player is left where they were, not behind it.
    // A scene that logs an error while it loads and starts, behind the loading screen, may lack the very buttons that
    // lead out of it, so the change goes on to the fallback scene, when there is one and that was not it.
    void Load(const std::string& sceneName);
    void Load(int sceneBuildIndex);

    /// True from the start of the fade-in to the end of the fade-out.
    bool isTransiting() const { return _isTransiting; }
    float fadeInDuration() const { return _fadeInDuration; }
    float fadeOutDuration() const { return _fadeOutDuration; }

    Platform::WiredEvent<>& onFadeInStart() { return _onFadeInStart; }
    Platform::WiredEvent<>& onFadeInEnd() { return _onFadeInEnd; }
    Platform::WiredEvent<>& onFadeOutStart() { return _onFadeOutStart; }
    Platform::WiredEvent<>& onFadeOutEnd() { return _onFadeOutEnd; }

    /// From 0 to 1.
    Platform::WiredEvent<float>& onLoadProgress() { return _onLoadProgress; }

protected:
    void OnWake() override;
    void OnDestroy() override;

private:
    /// The share of the bar that shows the load itself. The rest fills over what is left of the minimum duration.
    static constexpr float s_loadSceneProgressMax = 0.7f;

    template <class Scene>
    void Change(const Scene& scene);

    /// Without a load, only fades out.
    Platform::Flow<> LoadAsync(std::optional<Platform::SceneLoad> load);
    Platform::Flow<> WaitForSceneLoadedOrMinDuration(Platform::SceneLoad load);

    /// The load of the fallback scene, when a scene has started since `arrivalsBefore` and errors have been logged
    /// since `errorsBefore`.
    std::optional<Platform::SceneLoad> FallBack(int arrivalsBefore, int errorsBefore);
    void World_EventActiveSceneChanged(const Platform::Scene& previous, const Platform::Scene& current);

    Platform::WiredEvent<> _onFadeInStart;
    Platform::WiredEvent<> _onFadeInEnd;
    Platform::WiredEvent<> _onFadeOutStart;
    Platform::WiredEvent<> _onFadeOutEnd;
    Platform::WiredEvent<float> _onLoadProgress;
    float _fadeInDuration = 0.f;   ///< Seconds.
    float _fadeOutDuration = 0.f;  ///< Seconds.
    float _loadMinDuration = 0.f;  ///< Seconds from the end of the fade-in to a full bar.
    std::string _fallbackScene;    ///< By name. None when empty.
    bool _isTransiting = false;
    int _arrivals = 0;  ///< Scenes that have woken.
};

}  // namespace Wendle
