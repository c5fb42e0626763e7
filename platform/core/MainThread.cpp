#include "platform/core/MainThread.h"

#include <mutex>
#include <utility>
#include <vector>

#include "platform/core/Log.h"

namespace Platform {
namespace {

/// Not a run state: another thread may post while those are being reset.
struct Queue {
    std::mutex mutex;
    std::vector<std::function<void()>> actions;
};

Queue& TheQueue() {
    static Queue queue;
    return queue;
}

std::vector<std::function<void()>> TakePosted() {
    const std::lock_guard lock(TheQueue().mutex);
    return std::exchange(TheQueue().actions, {});
}

}  // namespace

void MainThread::Post(std::function<void()> action) {
    const std::lock_guard lock(TheQueue().mutex);
    TheQueue().actions.push_back(std::move(action));
}

void MainThread::RunPosted() {
    for (const auto& action : TakePosted()) {
        RunGuarded(nullptr, action);
    }
}

void MainThread::DropPosted() {
    TakePosted();
}

}  // namespace Platform
