#include "platform/ui/Ui.h"

#include "platform/render/Overlay.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/private/PointerRouter.h"
#include "platform/ui/private/UiTree.h"

namespace Platform {
namespace {

constexpr float kFaintest = 0.004f;  ///< An alpha below this changes no pixel.

bool Shows(const Graphic& graphic, const UiState& state) {
    const Vector3& scale = graphic.transform()->worldScale();
    return graphic.alpha() * state.tint.a >= kFaintest && scale.x != 0.f && scale.y != 0.f && !state.clip.isEmpty();
}

/// A label's rectangle may have no size, so this counts touching as well.
bool Touches(const Rect& a, const Rect& b) {
    const Rect common = a.Intersection(b);
    return common.width >= 0.f && common.height >= 0.f;
}

}  // namespace

UiHit Ui::HitTest(const Vector2& pixel) {
    UiHit hit;
    UiTree::current().Visit([&](Graphic& graphic, const UiRect& rect, const UiState& state) {
        if (graphic.isTarget() && state.takesTouches && state.clip.Contains(pixel) && rect.ContainsPixel(pixel)) {
            hit = {&graphic, state.isInteractable};
        }
    });
    return hit;
}

std::vector<Ref<Label>> Ui::VisibleLabels() {
    std::vector<Ref<Label>> labels;
    UiTree::current().Visit([&](Graphic& graphic, const UiRect& rect, const UiState& state) {
        auto* label = dynamic_cast<Label*>(&graphic);
        if (label && !label->text().empty() && Shows(graphic, state) && Touches(state.clip, rect.pixelBounds())) {
            labels.push_back(label);
        }
    });
    return labels;
}

void Ui::Step() {
    UiTree::current().Refresh();
    PointerRouter::current().Step();
}

void Ui::Draw(Overlay& overlay) {
    const Matrix unitsToPixels =
        Compose(Vector3{UiRect::UnitsToPixels({}), 0.f}, {}, {Vector2{UiRect::pixelsPerUnit()}, 0.f});
    UiTree::current().Visit([&](Graphic& graphic, const UiRect& rect, const UiState& state) {
        if (Shows(graphic, state)) {
            overlay.SetTransform(unitsToPixels * graphic.transform()->localToWorld());
            overlay.PushClip(state.clip);
            graphic.Draw(overlay, rect.rect(), state.tint);
            overlay.PopClip();
        }
    });
}

}  // namespace Platform
