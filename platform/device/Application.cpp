/*
 * Keeps the program's details in state that belongs to the run, and turns a request for a page
 * into a logged address raised on `eventOpenUrl`, with `identifier` selecting the store page.
 */
#include "platform/device/Application.h"

#include "platform/core/Log.h"
#include "platform/core/RunState.h"

namespace Platform {

Application& Application::current() {
    return RunState<Application>::Get();
}

std::string Application::version() {
    return SEVENFOLD_VERSION;
}

void Application::OpenUrl(const std::string& url) {
    Log::Info("Opening {}", url);
    current().eventOpenUrl.Raise(url);
}

void Application::OpenStorePage() {
#ifdef __ANDROID__
    OpenUrl("market://details?id=" + current().identifier);
#else
    OpenUrl("https://play.google.com/store/apps/details?id=" + current().identifier);
#endif
}

}  // namespace Platform
