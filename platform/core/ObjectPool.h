#pragma once

#include <functional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/core/Ref.h"

namespace Platform {

/// Keeps objects that are costly to make, and hands them out again, the last released first.
/// It owns none of them: one that is destroyed while it waits is passed over.
template <class T>
class ObjectPool {
public:
    struct Settings {
        std::function<Ref<T>()> create;
        std::function<void(T&)> onGet;
        std::function<void(T&)> onRelease;
        std::function<void(T&)> onDestroy;  ///< For an object that the pool lets go of.
        bool collectionCheck = true;        ///< Whether releasing an object twice throws.
        int capacity = 10;                  ///< Room made at the start.
        int maxSize = 10000;                ///< Most inactive objects kept.
    };

    explicit ObjectPool(Settings settings) : _settings(std::move(settings)) {
        _inactive.reserve(_settings.capacity > 0 ? _settings.capacity : 0);
    }

    int inactiveCount() const { return static_cast<int>(_inactive.size()); }

    Ref<T> Get() {
        Ref<T> item;
        while (!item && !_inactive.empty()) {
            item = _inactive.back();
            _inactive.pop_back();
        }
        if (!item) {
            item = _settings.create();
        }
        Notify(_settings.onGet, item);
        return item;
    }

    void Release(Ref<T> item) {
        if (_settings.collectionCheck) {
            for (const Ref<T>& waiting : _inactive) {
                if (waiting == item) {
                    throw std::logic_error(item->Path() + " was released to its pool twice");
                }
            }
        }
        Notify(_settings.onRelease, item);
        if (inactiveCount() < _settings.maxSize) {
            _inactive.push_back(item);
        } else {
            Notify(_settings.onDestroy, item);
        }
    }

    void Clear() {
        for (const Ref<T>& item : std::exchange(_inactive, {})) {
            Notify(_settings.onDestroy, item);
        }
    }

private:
    static void Notify(const std::function<void(T&)>& callback, const Ref<T>& item) {
        if (callback && item) {
            callback(*item);
        }
    }

    Settings _settings;
    std::vector<Ref<T>> _inactive;
};

}  // namespace Platform
