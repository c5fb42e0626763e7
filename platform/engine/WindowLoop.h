#pragma once

namespace Platform {

class Engine;
class Window;

/// Plays a started engine in real time until the player or the system quits. It sleeps away what is left of each
/// frame, and all of a pause.
void RunInWindow(Engine& engine, Window& window);

}  // namespace Platform
