/*
 * Pauses and resumes the game by setting the global time scale to 0 or 1. A start-up hook
 * subscribes to active scene changes, so a pause left on in one scene is undone when another
 * becomes active.
 */
#include "game/Scripts/Logic/Startup/TimeManager.h"

#include "platform/core/Clock.h"
#include "platform/scene/StartupHook.h"
#include "wendle/Runtime/Components/AppEventHub.h"

namespace Game {

using namespace Platform;
using namespace Wendle;

const StartupHook kStartup(&TimeManager::InitOnStartup);

void TimeManager::InitOnStartup() {
    AppEventHub::instance()->eventActiveSceneChanged.Add(&Instance_EventActiveSceneChanged);
}

void TimeManager::Pause() {
    Clock::SetTimeScale(0.f);
}

void TimeManager::Resume() {
    Clock::SetTimeScale(1.f);
}

void TimeManager::Instance_EventActiveSceneChanged() {
    Resume();
}

}  // namespace Game
