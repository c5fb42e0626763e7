#pragma once

#include <functional>

namespace Platform {

/// The way back to the main thread from any other.
class MainThread {
public:
    /// Runs `action` at the start of the next frame. What is still waiting at shutdown never runs.
    static void Post(std::function<void()> action);

    // For the engine.

    static void RunPosted();
    static void DropPosted();
};

}  // namespace Platform
