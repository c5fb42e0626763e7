#pragma once

#include "platform/core/InPlaceFunction.h"

namespace Platform {

/// The thread on which the offline providers work and answer.
///
///     ServiceThread::Post(0.3f, [done] { done(); });
///
/// Delays count unscaled time. Under a virtual clock each frame waits for the jobs that are due, so answers still come
/// from another thread, but always on the same frame.
class ServiceThread {
public:
    /// Room for a job that carries an ad's handler or a `Callback<>`, so that posting one asks for no memory while
    /// the queue has room, as it has for a few dozen jobs from `Start` on.
    using Job = InPlaceFunction<void(), 12 * sizeof(void*)>;

    /// Any thread may post, once the main one has called `Start`. Jobs due at the same moment run in the order posted.
    static void Post(float delaySeconds, Job job);

    static void Start();

    /// Stops frames from waiting even under a virtual clock, for tests that look for races.
    static void RunFree();

    // For the engine.

    static void Step();

    /// Waits for the job in hand and drops the rest. It comes first at shutdown, while all that a job uses still
    /// exists.
    static void Stop();
};

}  // namespace Platform
