/*
 * Moves the content by one offset, where 0 shows its start and `maxOffset()` its end. Drags, jumps
 * and the glide write it through `SetOffset`, which does not clamp, while `OnFrame` moves it
 * directly to coast and spring back. The first finger to begin a drag keeps it until its own drag
 * ends.
 */
#include "platform/ui/ScrollView.h"

#include "platform/core/Clock.h"
#include "platform/fields/Fields.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/UiLayout.h"
#include "platform/ui/UiRect.h"

namespace Platform {
namespace {

const Registration<ScrollView> kRegistration;

constexpr float kGiveBeyondEnd = 0.35f;  ///< The share of a drag that still moves the content past its end.
constexpr float kSlowestCoast = 5.f;     ///< Units a second.

// Rates of exponential approach, per second.
constexpr float kGripRate = 25.f;
constexpr float kCoastRate = 3.f;
constexpr float kSpringRate = 16.f;

}  // namespace

void ScrollView::Describe(Fields<ScrollView>& fields) {
    fields.Add("_content", &ScrollView::_content);
    fields.Show("_offset", &ScrollView::_offset);
}

float ScrollView::maxOffset() const {
    // Content shorter than the view gives 0, so it has nowhere to scroll.
    return std::max(0.f, contentHeight() - viewHeight());
}

void ScrollView::JumpToOffset(float offset) {
    // A glide left alive would go on writing the offset after the jump.
    _glide.Kill();
    _velocity = 0.f;
    SetOffset(Clamp(offset, 0.f, maxOffset()));
}

void ScrollView::ScrollToOffset(float offset, float seconds, Ease ease) {
    _glide.Kill();
    _velocity = 0.f;
    _glide = Tweens::Value(_offset, Clamp(offset, 0.f, maxOffset()), seconds, {this, &ScrollView::SetOffset});
    _glide.Eased(ease).Unscaled();
}

void ScrollView::OnDragBegin(const Pointer& pointer) {
    _finger = _finger.value_or(pointer.finger);
    _glide.Kill();
}

void ScrollView::OnDrag(const Pointer& pointer) {
    if (_finger == pointer.finger) {
        const float slide = pointer.movement.y / UiRect::pixelsPerUnit();
        // With a `maxOffset()` of 300 and an offset of 320, a drag of 10 units adds only 3.5.
        SetOffset(_offset + slide * (overshoot() == 0.f ? 1.f : kGiveBeyondEnd));
    }
}

void ScrollView::OnDragEnd(const Pointer& pointer) {
    if (_finger == pointer.finger) {
        _finger.reset();
    }
}

float ScrollView::viewHeight() const {
    return GetComponent<UiRect>()->height();
}

float ScrollView::contentHeight() const {
    const Ref<UiLayout> layout = _content->GetComponent<UiLayout>();
    return layout ? layout->Extent(_content->rect()).y : _content->height();
}

void ScrollView::ShowOffset() {
    _content->SetAnchoredPosition({_content->anchoredPosition().x, _offset});
}

void ScrollView::OnFrame() {
    const float seconds = Clock::unscaledDeltaTime();
    if (_finger && seconds > 0.f) {
        // Moving 12 units in 0.02 seconds pulls the velocity towards 600. A finger that rests
        // before lifting lets it sink, so the content is not flung.
        _velocity = Lerp(_velocity, (_offset - _lastOffset) / seconds, BlendFactor(kGripRate, seconds));
    } else if (!_glide.isAlive()) {
        const float beyond = overshoot();
        _velocity *= 1.f - BlendFactor(beyond == 0.f ? kCoastRate : 2.f * kSpringRate, seconds);
        _velocity = std::abs(_velocity) < kSlowestCoast ? 0.f : _velocity;
        // `beyond` is negative before the start and positive past the end, so subtracting a share
        // of it pulls back from either.
        _offset += _velocity * seconds - beyond * BlendFactor(kSpringRate, seconds);
    }
    _lastOffset = _offset;
    ShowOffset();
}

void ScrollView::SetOffset(float offset) {
    _offset = offset;
    ShowOffset();
}

}  // namespace Platform
