#pragma once

// A finger that comes down on a target goes to the nearest object, from the target upwards, that has a press handler,
// and to the nearest that has a drag handler. Every enabled handler on that object hears. Each finger is on its own.

#include "platform/math/Vector.h"

namespace Platform {

/// In pixels from the bottom left.
struct Pointer {
    int finger = 0;
    Vector2 position;
    Vector2 movement;  ///< Since this finger's previous event.
};

/// A tap is heard as enter, down, up, click, exit.
class IPressHandler {
public:
    /// When one handler refuses, its object hears no enter, down or click.
    virtual bool acceptsPresses() const { return true; }

    virtual void OnPointerDown(const Pointer&) {}

    /// Follows every down: wherever the finger is lifted or lost, and even when the object is inactive by then.
    virtual void OnPointerUp(const Pointer&) {}

    /// The finger was lifted over the object that it came down on.
    virtual void OnPointerClick(const Pointer&) {}
    virtual void OnPointerEnter(const Pointer&) {}
    virtual void OnPointerExit(const Pointer&) {}

protected:
    ~IPressHandler() = default;
};

/// A drag that begins over another object's press, as in a scrolling list of buttons, ends that press unclicked.
class IDragHandler {
public:
    virtual void OnDragBegin(const Pointer&) {}

    /// Once a frame at most, with the finger's movement summed.
    virtual void OnDrag(const Pointer&) {}
    virtual void OnDragEnd(const Pointer&) {}

protected:
    ~IDragHandler() = default;
};

/// For a control that the direction keys of a `KeyBinding` can work.
class IKeyDirectionHandler {
public:
    /// Each frame while keys are held, with each axis -1, 0 or 1; then once with zero.
    virtual void OnKeyDirection(const Vector2& direction) = 0;

protected:
    ~IKeyDirectionHandler() = default;
};

}  // namespace Platform
