/*
 * Gathers hooks as their `StartupHook` objects are constructed, and later runs them in that order.
 */
#include "platform/scene/StartupHook.h"

#include <vector>

#include "platform/core/Log.h"

namespace Platform {
namespace {

std::vector<void (*)()>& Hooks() {
    // Created on first use, so it exists before whichever static hook registers first.
    static std::vector<void (*)()> hooks;
    return hooks;
}

}  // namespace

StartupHook::StartupHook(void (*hook)()) {
    Hooks().push_back(hook);
}

void StartupHook::RunAll() {
    for (const auto hook : Hooks()) {
        RunGuarded(nullptr, hook);
    }
}

}  // namespace Platform
