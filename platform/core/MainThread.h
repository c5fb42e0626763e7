#pragma once

#include "platform/core/InPlaceFunction.h"

namespace Platform {

/// The way back to the main thread from any other.
class MainThread {
public:
    /// Room for a method's target and pointer with a few arguments, or for a `Callback<>`, so that posting one asks for
    /// no memory once the queue has grown to what a frame posts.
    using Action = InPlaceFunction<void(), 10 * sizeof(void*)>;

    /// Runs `action` at the start of the next frame. What is still waiting at shutdown never runs.
    static void Post(Action action);

    // For the engine.

    static void RunPosted();
    static void DropPosted();
};

}  // namespace Platform
