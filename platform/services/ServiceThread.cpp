#include "platform/services/ServiceThread.h"

#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/RunState.h"

namespace Platform {
namespace {

class Worker {
public:
    ~Worker() { Stop(); }

    void Start() {
        if (!_thread.joinable()) {
            _thread = std::thread(&Worker::Work, this);
        }
    }

    void Post(float delaySeconds, std::function<void()> job) {
        const std::lock_guard lock(_mutex);
        _jobs.emplace(_now + delaySeconds, std::move(job));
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
    bool IsJobDue() const { return !_isStopping && !_jobs.empty() && _jobs.begin()->first <= _now; }

    void Work() {
        std::unique_lock lock(_mutex);
        while (!_isStopping) {
            _changed.wait(lock, [this] { return _isBusy || _isStopping; });
            while (IsJobDue()) {
                std::function<void()> job = std::move(_jobs.extract(_jobs.begin()).mapped());
                lock.unlock();
                Run(std::move(job));
                lock.lock();
            }
            _isBusy = false;
            _changed.notify_all();
        }
    }

    static void Run(std::function<void()> job) {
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
    std::multimap<double, std::function<void()>> _jobs;  ///< By the time they are due.
    double _now = Clock::unscaledTime();
    bool _isBusy = false;  ///< Set by a frame that found jobs due, cleared when there are no more.
    bool _isStopping = false;
};

Worker& TheWorker() {
    return RunState<Worker>::Get();
}

}  // namespace

void ServiceThread::Post(float delaySeconds, std::function<void()> job) {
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
