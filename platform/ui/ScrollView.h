#pragma once

#include <optional>

#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Pointer.h"

namespace Platform {

class UiRect;

/// Slides its content up and down under a finger, coasts, and springs back from either end. Its object also needs a
/// target to catch the finger, and a `UiClip`.
class ScrollView : public Component, public IDragHandler {
public:
    static void Describe(Fields<ScrollView>& fields);

    /// How far the content has moved up, in units.
    float offset() const { return _offset; }
    float maxOffset() const;

    // Both stay within the content, and end any coasting.
    void JumpToOffset(float offset);
    void ScrollToOffset(float offset, float seconds, Ease ease = kDefaultEase);

    void OnDragBegin(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    void OnDragEnd(const Pointer& pointer) override;

protected:
    float viewHeight() const;
    virtual float contentHeight() const;

    /// Each frame, and whenever the offset is set.
    virtual void ShowOffset();

private:
    void OnFrame() final;
    void SetOffset(float offset);
    float overshoot() const { return _offset - Clamp(_offset, 0.f, maxOffset()); }

    /// Hangs from the top edge. With a `UiLayout`, that says how long it is.
    Ref<UiRect> _content;
    float _offset = 0.f;
    float _lastOffset = 0.f;  ///< A frame ago.
    float _velocity = 0.f;
    std::optional<int> _finger;
    Tween _glide;
};

}  // namespace Platform
