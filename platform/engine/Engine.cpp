/*
 * Sets the order in which a run's subsystems start, step and stop. The constructor prepares the
 * state and settings, `Start` loads a scene, and each `Frame` takes input, physics, updates, late
 * updates and clean-up in turn. The subsystems are reached through static calls, so the order of
 * the calls here is what ties them together.
 */
#include "platform/engine/Engine.h"

#include "platform/animation/Animator.h"
#include "platform/assets/Assets.h"
#include "platform/assets/SceneLoad.h"
#include "platform/audio/Audio.h"
#include "platform/camera/OrbitRig.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/MainThread.h"
#include "platform/core/Paths.h"
#include "platform/core/Random.h"
#include "platform/device/Application.h"
#include "platform/device/Input.h"
#include "platform/device/Screen.h"
#include "platform/engine/EngineSettings.h"
#include "platform/flow/FlowState.h"
#include "platform/motor/Motor.h"
#include "platform/motor/Mover.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Layers.h"
#include "platform/scene/StartupHook.h"
#include "platform/scene/World.h"
#include "platform/services/ServiceThread.h"
#include "platform/storage/Files.h"
#include "platform/tween/TweenRunner.h"
#include "platform/ui/Ui.h"

namespace Platform {

Engine::Engine(const Options& options) {
    // Comes first, since the lines below write into that state, the screen size for one.
    ResetRunStates();
    Paths::current() = {options.assets, options.persistentData};
    Files::DeleteAbandonedWrites(options.persistentData);  // Those of a run killed while it saved.
    Screen::SetSize(options.screenSize);
    if (options.seed) {
        Random::SetSeed(*options.seed);
    }
    if (options.virtualClock) {
        Clock::MakeVirtual(*options.virtualClock);
    }

    const EngineSettings& settings = *Assets::Load<EngineSettings>("Settings/Engine");
    Application::current().identifier = settings.identifier;
    Layers::Define(settings.layers, settings.tags);
    SceneLoad::SetSceneList(settings.scenes);
    // Relies on `EngineSettings::OnLoaded` refusing an empty list.
    _firstScene = settings.scenes.front();
    ReportMissingScenes(settings.scenes);
}

// The game plays on without them, and a change to one fails as it would for any scene that does not exist.
void Engine::ReportMissingScenes(const std::vector<std::string>& scenes) {
    for (size_t index = 0; index < scenes.size(); ++index) {
        if (!Assets::Exists("Scenes/" + scenes[index])) {
            Log::Error(
                "Settings/Engine.yaml: `scenes` lists {} for build index {}, but there is no Scenes/{}.yaml; add "
                "the file, or take the name off the list",
                scenes[index], index, scenes[index]);
        }
    }
}

Engine::~Engine() {
    // The saves come first: a provider that never answers must not cost the player the sitting.
    World::Quit();
    ServiceThread::Stop();
    Flows::CancelAll();
    World::FreeDestroyed();
    ResetRunStates();
    MainThread::DropPosted();
}

void Engine::Start(const std::string& scene) {
    SceneLoad::LoadNow(scene.empty() ? _firstScene : scene);
    StartupHook::RunAll();
}

void Engine::Frame(double seconds) {
    Clock::BeginFrame(seconds);
    // Taken over before any game code runs, so the whole frame works from the same input.
    Input::BeginFrame();
    ServiceThread::Step();
    MainThread::RunPosted();
    SceneLoad::RunPending();
    Flows::Run(FlowPhase::FrameStart);
    World::RunStarts();

    RunPhysicsSteps();

    // A second round, for whatever was added during the physics steps, before the frame's updates
    // run.
    World::RunStarts();
    Ui::Step();
    World::RunFrame();
    Flows::Run(FlowPhase::Frame);
    TweenRunner::Step(UpdateMode::Frame);
    Animator::AdvanceAll();

    // The late phase follows updates, tweens and animation, so late code and the orbit rigs work
    // from where those left things.
    World::RunLateFrame();
    Flows::Run(FlowPhase::LateFrame);
    TweenRunner::Step(UpdateMode::LateFrame);
    OrbitRig::StepAll();
    Audio::Step();

    FreeWhatIsGone();
}

void Engine::RunPhysicsSteps() {
    PhysicsWorld& physics = PhysicsWorld::Get();
    // A frame may take no step, one or several, as the clock decides. Movers and motors step
    // between `BeginStep` and `FinishStep`, and flows waiting on physics go on once the step is
    // finished.
    while (Clock::NextPhysicsStep()) {
        physics.BeginStep();
        World::RunPhysicsStep();
        TweenRunner::Step(UpdateMode::PhysicsStep);
        Mover::StepAll();
        Motor::StepAll();
        physics.FinishStep();
        Flows::Run(FlowPhase::PhysicsStep);
    }
    physics.Interpolate(Clock::physicsStepFraction());
}

void Engine::FreeWhatIsGone() {
    // Memory is freed last, so the objects still exist while their destruction is handled and
    // their flows are ended.
    World::RunDestructions();
    Flows::EndOrphans();
    World::FreeDestroyed();
}

void Engine::SetPaused(bool isPaused) {
    // `std::exchange` stores the new state and returns the old one, so a repeated notice does
    // nothing.
    if (std::exchange(_isPaused, isPaused) != isPaused) {
        Input::ReleaseAll();
        Audio::SetPaused(isPaused);
        World::NotifyPause(isPaused);
    }
}

void Engine::SetFocused(bool hasFocus) {
    if (std::exchange(_hasFocus, hasFocus) != hasFocus) {
        if (!hasFocus) {
            // The release of a held key may go to another window, which would leave the key down
            // here.
            Input::ReleaseAll();
        }
        World::NotifyFocus(hasFocus);
    }
}

}  // namespace Platform
