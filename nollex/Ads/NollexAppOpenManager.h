#pragma once

#include "nollex/WokenInstance.h"

namespace Nollex {

/// Asks for an app-open ad each time the application comes back to the foreground.
class NollexAppOpenManager : public WokenInstance<NollexAppOpenManager> {
protected:
    void OnWake() override;
    void OnPause(bool isPaused) override;
};

}  // namespace Nollex
