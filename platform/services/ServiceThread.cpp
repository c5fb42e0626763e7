#include "platform/services/ServiceThread.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/RunState.h"
#include "platform/core/ScopeExit.h"

namespace Platform {
namespace {

using Job = ServiceThread::Job;

/// Enough for what the services have in hand at once, so that a post finds room.
constexpr size_t kJobsReserved = 32;

/// What the thread and the main thread share. The thread holds it too, so that one left behind at quit still has it.
struct Shared {
    struct Entry {
        double due;
        Job job;
    };

    enum class InHand { Nothing, Running, WaitingOutside };

    bool IsJobDue() const { return !isStopping && !jobs.empty() && jobs.back().due <= now; }

    std::mutex mutex;  ///< Guards all below.
    std::condition_variable changed;
    std::vector<Entry> jobs;  ///< By the time they are due, the next at the back.
    double now = Clock::unscaledTime();
    bool isBusy = false;  ///< Set by a frame that found jobs due, cleared when there are no more.
    bool isStopping = false;
    bool isAbandoned = false;  ///< The game has quit without waiting for the job in hand.
    bool hasEnded = false;     ///< The thread has nothing more to do.
    InHand inHand = InHand::Nothing;
};

/// Of the service thread, which owns it; null on every other thread.
thread_local Shared* t_shared = nullptr;

class Worker {
public:
    Worker() : _shared(std::make_shared<Shared>()) { _shared->jobs.reserve(kJobsReserved); }
    ~Worker() { Stop(); }

    void Start() {
        if (!_thread.joinable()) {
            _thread = std::thread(Work, _shared);
        }
    }

    void Post(float delaySeconds, Job job) {
        Shared& shared = *_shared;
        const std::lock_guard lock(shared.mutex);
        const double due = shared.now + delaySeconds;
        // Latest first, and among equals the one posted last, so that the next to run is at the back.
        shared.jobs.insert(std::ranges::lower_bound(shared.jobs, due, std::greater<>{}, &Shared::Entry::due),
                           {due, std::move(job)});
    }

    void Step() {
        Shared& shared = *_shared;
        std::unique_lock lock(shared.mutex);
        shared.now = Clock::unscaledTime();
        if (!_thread.joinable() || !shared.IsJobDue()) {
            return;
        }
        shared.isBusy = true;
        shared.changed.notify_all();
        if (Clock::isVirtual() && !_runsFree) {
            shared.changed.wait(lock, [&shared] { return !shared.isBusy; });
        }
    }

    void RunFree() { _runsFree = true; }

    void Stop() {
        Shared& shared = *_shared;
        std::vector<Shared::Entry> dropped;
        std::unique_lock lock(shared.mutex);
        shared.isStopping = true;
        shared.changed.notify_all();
        if (_thread.joinable() && !WaitForTheThread(lock)) {
            // It may never come back, and if it does, `WaitOutside` keeps it there.
            shared.isAbandoned = true;
            _thread.detach();
            Log::Warning("A service has not answered within {} s of quitting; the game quits without it",
                         ServiceThread::kQuitWaitSeconds);
        }
        // Destroyed here, while what they hold still exists.
        dropped.swap(shared.jobs);
        lock.unlock();
        if (_thread.joinable()) {
            _thread.join();
        }
    }

private:
    /// False when the job in hand still waits outside after the time allowed. A job that runs its own code is waited
    /// for however long it takes, since all it may do is hand work on.
    bool WaitForTheThread(std::unique_lock<std::mutex>& lock) const {
        Shared& shared = *_shared;
        const auto deadline =
            std::chrono::steady_clock::now() + std::chrono::duration<double>(ServiceThread::kQuitWaitSeconds);
        while (!shared.hasEnded) {
            if (shared.inHand != Shared::InHand::WaitingOutside) {
                shared.changed.wait(lock);
            } else if (shared.changed.wait_until(lock, deadline) == std::cv_status::timeout &&
                       shared.inHand == Shared::InHand::WaitingOutside) {
                return false;
            }
        }
        return true;
    }

    static void Work(std::shared_ptr<Shared> held) {
        Shared& shared = *held;
        t_shared = &shared;
        std::unique_lock lock(shared.mutex);
        while (!shared.isStopping) {
            shared.changed.wait(lock, [&shared] { return shared.isBusy || shared.isStopping; });
            while (shared.IsJobDue()) {
                Job job = std::move(shared.jobs.back().job);
                shared.jobs.pop_back();
                shared.inHand = Shared::InHand::Running;
                lock.unlock();
                Run(std::move(job));
                lock.lock();
                shared.inHand = Shared::InHand::Nothing;
            }
            shared.isBusy = false;
            shared.changed.notify_all();
        }
        shared.hasEnded = true;
        shared.changed.notify_all();
        t_shared = nullptr;
    }

    static void Run(Job job) {
        try {
            job();
        } catch (...) {
            Log::Exception(std::current_exception(), "Service thread");
        }
    }

    const std::shared_ptr<Shared> _shared;
    std::thread _thread;     ///< Main thread only.
    bool _runsFree = false;  ///< Main thread only.
};

Worker& TheWorker() {
    return RunState<Worker>::Get();
}

}  // namespace

void ServiceThread::Post(float delaySeconds, Job job) {
    TheWorker().Post(delaySeconds, std::move(job));
}

void ServiceThread::Start() {
    TheWorker().Start();
}

void ServiceThread::RunFree() {
    TheWorker().RunFree();
}

void ServiceThread::WaitOutside(const std::function<void()>& wait) {
    Shared* const shared = t_shared;
    if (!shared) {
        wait();
        return;
    }
    {
        const std::lock_guard lock(shared->mutex);
        shared->inHand = Shared::InHand::WaitingOutside;
    }
    shared->changed.notify_all();
    const ScopeExit comeBack([shared] {
        std::unique_lock lock(shared->mutex);
        shared->inHand = Shared::InHand::Running;
        if (shared->isAbandoned) {
            // What the job would do next may be deep in a caller that cannot be told, so it never runs.
            Log::Info("A service answered after the game had quit, and its answer is dropped");
            for (std::condition_variable never;;) {
                never.wait(lock);
            }
        }
    });
    wait();
}

void ServiceThread::Step() {
    TheWorker().Step();
}

void ServiceThread::Stop() {
    TheWorker().Stop();
}

}  // namespace Platform
