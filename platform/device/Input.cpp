/*
 * Collects finger and key changes as they are pushed, and hands them over in `BeginFrame`, so that
 * readers see the same picture for a whole frame. Touches are a queue of happenings, while keys
 * are lasting states with a flag for a press. `fingers` follows what was pushed, and so runs ahead
 * of what readers see. The sensor values skip this and change at once.
 */
#include "platform/device/Input.h"

#include <algorithm>
#include <map>
#include <vector>

#include "platform/core/RunState.h"

namespace Platform {
namespace {

struct Key {
    bool isDown = false;
    bool wasPressed = false;
};

struct KeyState {
    Key current;
    Key next;
};

struct Devices {
    std::vector<Touch> touches;
    std::vector<Touch> nextTouches;
    std::map<int, Vector2> fingers;  ///< Those that are down, and where they were last pushed.
    std::map<std::string, KeyState, std::less<>> keys;
    int keyBlocks = 0;
    Vector3 acceleration;
    bool hasTouchScreen = false;
};

Devices& State() {
    return RunState<Devices>::Get();
}

Key KeyNamed(std::string_view name) {
    const auto found = State().keys.find(name);
    return found == State().keys.end() ? Key{} : found->second.current;
}

}  // namespace

std::span<const Touch> Input::touches() {
    return State().touches;
}

bool Input::IsKeyDown(std::string_view key) {
    return KeyNamed(key).isDown;
}

bool Input::WasKeyPressed(std::string_view key) {
    return KeyNamed(key).wasPressed;
}

Vector3 Input::acceleration() {
    return State().acceleration;
}

bool Input::hasTouchScreen() {
    return State().hasTouchScreen;
}

void Input::ReleaseAll() {
    // Each cancel erases its finger from the map, so the loop takes the first one afresh instead
    // of iterating.
    while (!State().fingers.empty()) {
        const auto [finger, position] = *State().fingers.begin();
        PushTouch(finger, Touch::Phase::Cancel, position);
    }
    for (const auto& [name, key] : State().keys) {
        PushKey(name, false);
    }
}

void Input::BlockKeys() {
    ++State().keyBlocks;
}

void Input::UnblockKeys() {
    --State().keyBlocks;
}

void Input::PushTouch(int finger, Touch::Phase phase, const Vector2& position) {
    Devices& state = State();
    const auto held = state.fingers.find(finger);
    if (phase == Touch::Phase::Down) {
        // A finger that comes down twice without lifting has its first press cancelled where it
        // was last seen, so presses stay paired.
        if (held != state.fingers.end()) {
            state.nextTouches.push_back({finger, Touch::Phase::Cancel, held->second, {}});
        }
        state.fingers[finger] = position;
        state.nextTouches.push_back({finger, phase, position, {}});
        return;
    }
    if (held == state.fingers.end()) {
        return;
    }
    const Touch touch{finger, phase, position, position - held->second};
    if (phase != Touch::Phase::Move) {
        state.fingers.erase(held);
        state.nextTouches.push_back(touch);
        return;
    }
    held->second = position;
    // A move joins the finger's latest queued touch if that is a move too, even with other
    // fingers' touches in between. Down at x 10, then moves to 13 and 18, queue a down and one
    // move at 18 with a movement of 8.
    const auto last = std::find_if(state.nextTouches.rbegin(), state.nextTouches.rend(),
                                   [finger](const Touch& earlier) { return earlier.finger == finger; });
    if (last != state.nextTouches.rend() && last->phase == Touch::Phase::Move) {
        last->position = position;
        last->movement += touch.movement;
    } else {
        state.nextTouches.push_back(touch);
    }
}

void Input::PushKey(std::string key, bool isDown) {
    // Only presses are blocked, so a key held when the block began can still come up.
    if (isDown && State().keyBlocks > 0) {
        return;
    }
    Key& next = State().keys[std::move(key)].next;
    if (isDown != next.isDown) {
        next.isDown = isDown;
        // The flag is kept when the key comes up again before the next frame, so a quick tap is
        // not lost.
        next.wasPressed |= isDown;
    }
}

void Input::SetAcceleration(const Vector3& acceleration) {
    State().acceleration = acceleration;
}

void Input::SetHasTouchScreen(bool hasTouchScreen) {
    State().hasTouchScreen = hasTouchScreen;
}

void Input::BeginFrame() {
    Devices& state = State();
    state.touches.swap(state.nextTouches);
    state.nextTouches.clear();
    for (auto& [name, key] : state.keys) {
        key.current = key.next;
        // Whether the key is down carries over; the press lasts one frame.
        key.next = {.isDown = key.next.isDown};
    }
}

}  // namespace Platform
