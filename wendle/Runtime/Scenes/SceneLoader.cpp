/*
 * Changes scenes behind a fade and reports progress through events. Both `Load` overloads go
 * through `Change`, which starts the load, and then `LoadAsync`, which fades in, waits in
 * `WaitForSceneLoadedOrMinDuration`, may go round once more for the fallback scene, and fades out.
 * `_isTransiting` shuts out other requests meanwhile. `_arrivals`, counted by the active scene
 * handler, tells `FallBack` whether a new scene really came up.
 */
#include "wendle/Runtime/Scenes/SceneLoader.h"

#include "platform/assets/Assets.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/ScopeExit.h"
#include "platform/fields/Fields.h"
#include "platform/flow/Wait.h"
#include "platform/scene/World.h"

namespace Wendle {

using namespace Platform;

const Registration<SceneLoader> kRegistration;

void SceneLoader::Describe(Fields<SceneLoader>& fields) {
    fields.Add("_onFadeInStart", &SceneLoader::_onFadeInStart);
    fields.Add("_onFadeInEnd", &SceneLoader::_onFadeInEnd);
    fields.Add("_onFadeOutStart", &SceneLoader::_onFadeOutStart);
    fields.Add("_onFadeOutEnd", &SceneLoader::_onFadeOutEnd);
    fields.Add("_onLoadProgress", &SceneLoader::_onLoadProgress);
    fields.Add("_fadeInDuration", &SceneLoader::_fadeInDuration);
    fields.Add("_fadeOutDuration", &SceneLoader::_fadeOutDuration);
    fields.Add("_loadMinDuration", &SceneLoader::_loadMinDuration);
    fields.Add("_fallbackScene", &SceneLoader::_fallbackScene);
    fields.Show("_isTransiting", &SceneLoader::_isTransiting);
}

void SceneLoader::OnWake() {
    SingletonComponent::OnWake();
    World::eventActiveSceneChanged().Add(this, &SceneLoader::World_EventActiveSceneChanged);
}

void SceneLoader::OnDestroy() {
    SingletonComponent::OnDestroy();
    World::eventActiveSceneChanged().Remove(this, &SceneLoader::World_EventActiveSceneChanged);
}

void SceneLoader::World_EventActiveSceneChanged(const Scene&, const Scene&) {
    // A running count rather than a flag, so that a change can compare it with the value it noted
    // at its start.
    ++_arrivals;
}

void SceneLoader::Load(const std::string& sceneName) {
    Change(sceneName);
}

void SceneLoader::Load(int sceneBuildIndex) {
    Change(sceneBuildIndex);
}

template <class Scene>
void SceneLoader::Change(const Scene& scene) {
    // Checked before the load is started, so that an ignored request leaves no load behind.
    if (_isTransiting) {
        return;
    }
    std::optional<SceneLoad> load;
    try {
        load = SceneLoad::Start(scene);
    } catch (const std::exception& failure) {
        Log::Error("{}: cannot change to scene {}: {}", Path(), scene, failure.what());
    }
    // After a failed start `load` is empty, and listeners get the fade-out events without any
    // fade-in before them.
    LoadAsync(std::move(load)).Forget();
}

Flow<> SceneLoader::LoadAsync(std::optional<SceneLoad> load) {
    sceneObject()->SetActive(true);
    _isTransiting = true;
    // After a failure too, since a load that is held back for ever would stand in the way of the next one.
    const ScopeExit releaseGuard([this, &load] {
        // `load` is captured by reference, so once the fallback has replaced it, this acts on the
        // fallback's load.
        if (load) {
            load->SetAllowActivation(true);
        }
        _isTransiting = false;
    });

    if (load) {
        // Held back until the fade-in is over, or a quick load would swap the scene in full view.
        load->SetAllowActivation(false);
        // Both counts are noted before the fade-in. Errors logged during the fade therefore count
        // against the new scene too.
        const int arrivalsBefore = _arrivals;
        const int errorsBefore = Log::errorCount();
        try {
            _onLoadProgress.Raise(0.f);
            _onFadeInStart.Raise();
            co_await UnscaledSeconds(_fadeInDuration);
            _onFadeInEnd.Raise();
            co_await WaitForSceneLoadedOrMinDuration(*load);
            if (std::optional<SceneLoad> back = FallBack(arrivalsBefore, errorsBefore)) {
                load = std::move(back);
                // The second wait starts afresh: progress is reported from the bottom again and
                // the minimum duration applies once more. `FallBack` is not asked again after it.
                co_await WaitForSceneLoadedOrMinDuration(*load);
            }
        } catch (...) {
            Log::Exception(std::current_exception(), Path());
            load->SetAllowActivation(true);  // Whatever it brings, it comes behind the fade-out.
        }
    }
    _onFadeOutStart.Raise();
    co_await UnscaledSeconds(_fadeOutDuration);
    _onFadeOutEnd.Raise();
}

std::optional<SceneLoad> SceneLoader::FallBack(int arrivalsBefore, int errorsBefore) {
    const std::string& started = World::activeScene().name;
    // All four must be passed: with 3 arrivals and 10 errors noted, 4 and 11 now lead to the
    // fallback, but 3 and 11 do not, since no new scene became active. The name check keeps the
    // fallback from leading to itself.
    if (_fallbackScene.empty() || started == _fallbackScene || _arrivals == arrivalsBefore ||
        Log::errorCount() == errorsBefore) {
        return std::nullopt;
    }
    Log::Warning("{}: scene {} logged errors as it started, and may have no way out; going on to {}", Path(), started,
                 _fallbackScene);
    return SceneLoad::Start(_fallbackScene);
}

Flow<> SceneLoader::WaitForSceneLoadedOrMinDuration(SceneLoad load) {
    const double startTime = Clock::unscaledTime();
    load.SetAllowActivation(true);
    // Raises only when progress has changed. Zero needs no event here, as `LoadAsync` has raised
    // it. A load at 0.5 is reported as 0.7 * 0.5 = 0.35.
    for (float reported = 0.f; !load.isDone();) {
        if (load.progress() != reported) {
            reported = load.progress();
            _onLoadProgress.Raise(s_loadSceneProgressMax * reported);
        }
        co_await NextFrame();
    }
    // Done before the remaining time is worked out, so that the time it takes counts towards the
    // minimum.
    Assets::ReleaseUnused();

    // With a minimum of 2 s and a load of 0.5 s, 1.5 s remain; 0.75 s into them the bar is at
    // 0.85. A load longer than the minimum gives a negative value, which skips the loop and goes
    // straight to 1.
    const float remaining = _loadMinDuration - static_cast<float>(Clock::unscaledTime() - startTime);
    for (float elapsed = 0.f; elapsed < remaining;) {
        elapsed += Clock::unscaledDeltaTime();
        co_await NextFrame();
        _onLoadProgress.Raise(Lerp(s_loadSceneProgressMax, 1.f, elapsed / remaining));
    }
    _onLoadProgress.Raise(1.f);
}

}  // namespace Wendle
