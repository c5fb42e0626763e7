#pragma once

#include <functional>

#include "platform/core/InPlaceFunction.h"

namespace Platform {

/// The thread on which the offline providers work and answer.
///
///     ServiceThread::Post(0.3f, [done] { done(); });
///
/// Delays count unscaled time. Under a virtual clock each frame waits for the jobs that are due, so answers still come
/// from another thread, but always on the same frame.
///
/// A job that waits on the world outside, such as a file that may never answer, does that waiting in `WaitOutside`:
///
///     ServiceThread::Post(0.f, [path, done] {
///         std::string text;
///         ServiceThread::WaitOutside([&] { text = ReadSlowly(path); });
///         done(text);
///     });
class ServiceThread {
public:
    /// Room for a job that carries an ad's handler or a `Callback<>`, so that posting one asks for no memory while
    /// the queue has room, as it has for a few dozen jobs from `Start` on.
    using Job = InPlaceFunction<void(), 12 * sizeof(void*)>;

    /// Seconds of real time that quitting gives a job that waits outside. Then the thread is left behind.
    static constexpr double kQuitWaitSeconds = 0.25;

    /// Any thread may post, once the main one has called `Start`. Jobs due at the same moment run in the order posted.
    static void Post(float delaySeconds, Job job);

    static void Start();

    /// Stops frames from waiting even under a virtual clock, for tests that look for races.
    static void RunFree();

    /// Runs `wait`, during which quitting need not wait for the job that calls it. When the game has quit meanwhile, it
    /// never returns: nothing of the job runs again, nor of whoever called it, and the thread stays behind until the
    /// process ends. So `wait` may use only what it owns or what its caller holds, never a provider's members, since
    /// the provider may be gone by the time it is done. Called on any other thread, it only runs `wait`.
    static void WaitOutside(const std::function<void()>& wait);

    // For the engine.

    static void Step();

    /// Waits for the job in hand, but no longer than `kQuitWaitSeconds` for one that waits outside, and drops the
    /// rest. It comes after the saves, and before anything that a job uses is destroyed.
    static void Stop();
};

}  // namespace Platform
