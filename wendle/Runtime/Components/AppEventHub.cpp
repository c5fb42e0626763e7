/*
 * Passes the world's scene changes on from waking until destruction, and the notice of quitting.
 * Each override runs its base first, which on quitting clears the instance before the handlers
 * hear of it.
 */
#include "wendle/Runtime/Components/AppEventHub.h"

#include "platform/fields/Fields.h"

namespace Wendle {

using namespace Platform;

const Registration<AppEventHub> kRegistration;

void AppEventHub::OnWake() {
    SingletonComponent::OnWake();
    World::eventActiveSceneChanged().Add(this, &AppEventHub::World_EventActiveSceneChanged);
}

void AppEventHub::OnDestroy() {
    SingletonComponent::OnDestroy();
    World::eventActiveSceneChanged().Remove(this, &AppEventHub::World_EventActiveSceneChanged);
}

void AppEventHub::OnQuit() {
    SingletonComponent::OnQuit();
    eventApplicationQuit.Raise();
}

void AppEventHub::World_EventActiveSceneChanged(const Scene& previous, const Scene& current) {
    eventActiveSceneChanged.Raise(previous, current);
}

}  // namespace Wendle
