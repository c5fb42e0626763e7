#pragma once

#include <vector>

#include "platform/core/Ref.h"

namespace Platform {

/// The objects that a facility steps, in the order they joined. They may join and leave during a walk.
template <class T>
class Roster {
public:
    void Add(T& member) {
        if (_walks == 0 && _members.size() == _members.capacity()) {
            Compact();
        }
        _members.push_back(&member);
    }

    void Remove(const T& member) {
        for (size_t index = _members.size(); index-- > 0;) {
            if (_members[index] == &member) {
                _members[index] = nullptr;
                return;
            }
        }
    }

    /// `visit` must not throw.
    template <class Visitor>
    void ForEach(Visitor&& visit) {
        bool hasGaps = false;
        ++_walks;
        for (size_t index = 0; index < _members.size(); ++index) {
            if (T* member = _members[index].get()) {
                visit(*member);
            } else {
                hasGaps = true;
            }
        }
        if (--_walks == 0 && hasGaps) {
            Compact();
        }
    }

private:
    void Compact() {
        std::erase_if(_members, [](const Ref<T>& member) { return !member; });
    }

    std::vector<Ref<T>> _members;
    int _walks = 0;
};

}  // namespace Platform
