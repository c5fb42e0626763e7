#pragma once

namespace Platform {

/// Destroys every `RunState`, the newest first. The engine calls it when it starts and when it shuts down.
void ResetRunStates();

void AddRunStateReset(void (*reset)());

/// The one `T` of this run of the game, made on first use. It takes the place of a static variable, because a phone
/// can start the game twice in one process, and so do the tests.
///
///     struct State { int visits = 0; };
///     ++RunState<State>::Get().visits;
///
/// `Tag` keeps apart two states of one type. Make the first use on the main thread.
template <class T, class Tag = T>
class RunState {
public:
    static T& Get() {
        if (!s_state) [[unlikely]] {
            s_state = new T();
            AddRunStateReset([] {
                delete s_state;
                s_state = nullptr;
            });
        }
        return *s_state;
    }

private:
    static inline T* s_state = nullptr;
};

}  // namespace Platform
