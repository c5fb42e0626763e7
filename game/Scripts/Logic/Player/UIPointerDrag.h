/*
 * Passes the three stages of a drag on as events with their pointer, so that a listener need not
 * be a drag handler itself.
 */
#pragma once

#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/ui/Pointer.h"

namespace Game {

/// Raises the drags on its object as events.
class UIPointerDrag : public Platform::Component, public Platform::IDragHandler {
public:
    void OnDragBegin(const Platform::Pointer& pointer) override { eventDragBegin.Raise(pointer); }
    void OnDrag(const Platform::Pointer& pointer) override { eventDrag.Raise(pointer); }
    void OnDragEnd(const Platform::Pointer& pointer) override { eventDragEnd.Raise(pointer); }

    Platform::Event<const Platform::Pointer&> eventDragBegin;
    Platform::Event<const Platform::Pointer&> eventDrag;
    // A listener may leave the pointer out, as PlayerControl does here.
    Platform::Event<const Platform::Pointer&> eventDragEnd;
};

}  // namespace Game
