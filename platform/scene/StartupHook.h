#pragma once

namespace Platform {

/// Runs a function once in each run, right after the first scene has woken. Declare one at namespace scope:
///
///     const StartupHook kStartup(&GameInit::StartupInit);
///
/// Hooks run in no promised order.
struct StartupHook {
    explicit StartupHook(void (*hook)());

    /// For the engine.
    static void RunAll();
};

}  // namespace Platform
