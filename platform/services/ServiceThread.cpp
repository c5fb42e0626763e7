#include "platform/services/ServiceThread.h"

#include <algorithm>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/RunState.h"

namespace Platform {
namespace {

using Job = ServiceThread::Job;

/// Enough for what the services have in hand at once, so that a post finds room.
constexpr size_t kJobsReserved = 32;

class Worker {
public:
    Worker() { _jobs.reserve(kJobsReserved); }
    ~Worker() { Stop(); }

    void Start() {
        if (!_thread.joinable()) {
            _thread = std::thread(&Worker::Work, this);
        }
    }

    void Post(float delaySeconds, Job job) {
        const std::lock_guard lock(_mutex);
        const double due = _now + delaySeconds;
        // Latest first, and among equals the one posted last, so that the next to run is at the back.
        _jobs.insert(std::ranges::lower_bound(_jobs, due, std::greater<>{}, &Entry::due), {due, std::move(job)});
    }

    void Step() {
        std::unique_lock lock(_mutex);
        _now = Clock::unscaledTime();
        if (!_thread.joinable() || !IsJobDue()) {
            return;
        }
        _isBusy = true;
        _changed.notify_all();
        if (Clock::isVirtual() && !_runsFree) {
            _changed.wait(lock, [this] { return !_isBusy; });
        }
    }

    void RunFree() { _runsFree = true; }

    void Stop() {
        {
            const std::lock_guard lock(_mutex);
            _isStopping = true;
        }
        _changed.notify_all();
        if (_thread.joinable()) {
            _thread.join();
        }
    }

private:
    struct Entry {
        double due;
        Job job;
    };

    bool IsJobDue() const { return !_isStopping && !_jobs.empty() && _jobs.back().due <= _now; }

    void Work() {
        std::unique_lock lock(_mutex);
        while (!_isStopping) {
            _changed.wait(lock, [this] { return _isBusy || _isStopping; });
            while (IsJobDue()) {
                Job job = std::move(_jobs.back().job);
                _jobs.pop_back();
                lock.unlock();
                Run(std::move(job));
                lock.lock();
            }
            _isBusy = false;
            _changed.notify_all();
        }
    }

    static void Run(Job job) {
        try {
            job();
        } catch (...) {
            Log::Exception(std::current_exception(), "Service thread");
        }
    }

    std::thread _thread;     ///< Main thread only.
    bool _runsFree = false;  ///< Main thread only.

    std::mutex _mutex;  ///< Guards all below.
    std::condition_variable _changed;
    std::vector<Entry> _jobs;  ///< By the time they are due, the next at the back.
    double _now = Clock::unscaledTime();
    bool _isBusy = false;  ///< Set by a frame that found jobs due, cleared when there are no more.
    bool _isStopping = false;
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

void ServiceThread::Step() {
    TheWorker().Step();
}

void ServiceThread::Stop() {
    TheWorker().Stop();
}

}  // namespace Platform
