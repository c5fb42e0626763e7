#include "platform/core/MainThread.h"

#include <mutex>
#include <vector>

#include "platform/core/Log.h"

namespace Platform {
namespace {

/// Not a run state: another thread may post while those are being reset.
struct Queue {
    std::mutex mutex;
    std::vector<MainThread::Action> posted;   ///< Guarded by `mutex`.
    std::vector<MainThread::Action> running;  ///< Main thread only. Swapped with `posted`, so both keep their room.
};

Queue& TheQueue() {
    static Queue queue;
    return queue;
}

/// Moves what has been posted into `running`, which is empty.
void TakePosted(Queue& queue) {
    const std::lock_guard lock(queue.mutex);
    queue.posted.swap(queue.running);
}

}  // namespace

void MainThread::Post(Action action) {
    const std::lock_guard lock(TheQueue().mutex);
    TheQueue().posted.push_back(std::move(action));
}

void MainThread::RunPosted() {
    Queue& queue = TheQueue();
    TakePosted(queue);
    for (const Action& action : queue.running) {
        RunGuarded(nullptr, action);
    }
    queue.running.clear();
}

void MainThread::DropPosted() {
    Queue& queue = TheQueue();
    TakePosted(queue);
    queue.running.clear();
}

}  // namespace Platform
