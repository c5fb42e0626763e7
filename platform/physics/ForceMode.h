#pragma once

namespace Platform {

enum class ForceMode {
    Force,    ///< Acts for the length of the next physics step.
    Impulse,  ///< Acts at once.
};

}  // namespace Platform
