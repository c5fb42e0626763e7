/*
 * Lives on through scene changes and, when a pause ends, passes the request to `NollexAdsSdk`,
 * which applies the time limits.
 */
#include "nollex/Ads/NollexAppOpenManager.h"

#include "nollex/Ads/NollexAdsSdk.h"
#include "platform/fields/Fields.h"

namespace Nollex {

const Platform::Registration<NollexAppOpenManager> kRegistration;

void NollexAppOpenManager::OnWake() {
    WokenInstance::OnWake();
    sceneObject()->KeepAcrossScenes();
}

void NollexAppOpenManager::OnPause(bool isPaused) {
    if (!isPaused) {
        NollexAdsSdk::ShowAppOpen();
    }
}

}  // namespace Nollex
