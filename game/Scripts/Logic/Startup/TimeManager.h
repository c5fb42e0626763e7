#pragma once

namespace Game {

/// Whatever a mode does to the time scale, the next scene finds it at 1.
class TimeManager {
public:
    /// The engine runs it at start-up.
    static void InitOnStartup();
    static void Pause();
    static void Resume();

private:
    static void Instance_EventActiveSceneChanged();
};

}  // namespace Game
