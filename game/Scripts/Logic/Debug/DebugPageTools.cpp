/*
 * Fills a debug page with links to the platform's own diagnostic pages, then reloads it once all
 * are added.
 */
#include "game/Scripts/Logic/Debug/DebugPageTools.h"

#include "platform/debug/EnginePages.h"
#include "platform/debug/LogConsole.h"
#include "platform/debug/PerformanceOverlay.h"

namespace Game {

using namespace Platform;

void DebugPageTools::Initialize() {
    // The overlay and the console are singletons, so their pages are given the instance to work
    // on.
    AddPageLink<PerformanceOverlayPage>(PerformanceOverlay::instance());
    AddPageLink<LogConsolePage>(LogConsole::instance());
    AddPageLink<SystemInfoPage>();
    AddPageLink<TimePage>();
    AddPageLink<ApplicationPage>();
    AddPageLink<ScreenPage>();
    AddPageLink<QualitySettingsPage>();
    AddPageLink<InputPage>();
    AddPageLink<PhysicsPage>();
    AddPageLink<Physics2DPage>();
    AddPageLink<GraphicsPage>();
    Reload();
}

}  // namespace Game
