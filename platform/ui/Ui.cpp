/*
 * Walks the UI tree to draw it, to find what a finger hits and to list the labels on show. The
 * tree hands each visitor a graphic, its rectangle and the state inherited from above, from the
 * bottom up, so what comes later lies on top. Hit testing therefore keeps the last match, and
 * `ShownLabels` lets only later covers hide a label.
 */
#include "platform/ui/Ui.h"

#include "platform/device/Screen.h"
#include "platform/render/Overlay.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/private/PointerRouter.h"
#include "platform/ui/private/UiTree.h"

namespace Platform {
namespace {

constexpr float kFaintest = 0.004f;  ///< An alpha below this changes no pixel.
constexpr float kHiding = 0.9f;      ///< Text under a panel at least this opaque cannot be read.
/// Clips no label at the window's edge. In pixels.
constexpr Rect kEverywhere{-1e6f, -1e6f, 2e6f, 2e6f};

// The graphic's own alpha is multiplied by the inherited one, so a label at 0.5 in a group at 0
// does not show. A scale of 0 along either axis leaves no area to draw.
bool Shows(const Graphic& graphic, const UiState& state) {
    const Vector3& scale = graphic.transform()->worldScale();
    return graphic.alpha() * state.tint.a >= kFaintest && scale.x != 0.f && scale.y != 0.f && !state.clip.isEmpty();
}

/// A label's rectangle may have no size, so this counts touching as well.
bool Touches(const Rect& a, const Rect& b) {
    const Rect common = a.Intersection(b);
    return common.width >= 0.f && common.height >= 0.f;
}

/// The box around what a cover leaves of `area`, which is smaller only where it takes a whole side.
Rect Uncovered(const Rect& area, const Rect& cover) {
    const Vector2 low = area.min();
    const Vector2 high = area.max();
    // Handled first, because a cover over everything leaves no side to keep.
    if (cover.Contains(area)) {
        return {};
    }
    Vector2 keptLow = low;
    Vector2 keptHigh = high;
    for (int axis = 0; axis < 2; ++axis) {
        const int other = 1 - axis;
        // A cover can cut along an axis only if it spans the area fully along the other one. Take
        // an area from (0, 0) to (100, 20) and a cover from (60, -5) to (200, 30): it spans the
        // height, so the kept part ends at x = 60. A cover from x = 40 to 60 would reach neither
        // side and change nothing.
        if (cover.min()[other] > low[other] || cover.max()[other] < high[other]) {
            continue;  // Some of each line across this axis shows past it.
        }
        if (cover.min()[axis] <= low[axis] && cover.max()[axis] > low[axis]) {
            keptLow[axis] = cover.max()[axis];
        }
        if (cover.max()[axis] >= high[axis] && cover.min()[axis] < high[axis]) {
            keptHigh[axis] = cover.min()[axis];
        }
    }
    return Rect::Between(keptLow, keptHigh);
}

void DrawOne(Overlay& overlay, const Graphic& graphic, const UiRect& rect, const UiState& state) {
    // Scales by the pixels in a unit and shifts by where the unit origin lands, as `UnitsToPixels`
    // does. The object's own matrix applies first, since it leads to units.
    const Matrix unitsToPixels =
        Compose(Vector3{UiRect::UnitsToPixels({}), 0.f}, {}, {Vector2{UiRect::pixelsPerUnit()}, 0.f});
    overlay.SetTransform(unitsToPixels * graphic.transform()->localToWorld());
    // Pushed and popped around each graphic, so that one clip does not carry over to the next.
    overlay.PushClip(state.clip);
    graphic.Draw(overlay, rect.rect(), state.tint);
    overlay.PopClip();
}

/// A cover that reaches the window's edge hides what lies past it too, which the edge would hide anyway.
Rect ReachingPastTheWindow(const Rect& cover) {
    // In a window 800 pixels wide, a cover from 0 to 800 is taken to run from -1e6 to 1e6, while
    // one from 10 to 800 keeps its left side at 10.
    const Vector2 window{Screen::size()};
    const Vector2 low{cover.x <= 0.f ? kEverywhere.x : cover.x, cover.y <= 0.f ? kEverywhere.y : cover.y};
    const Vector2 high{cover.max().x >= window.x ? kEverywhere.max().x : cover.max().x,
                       cover.max().y >= window.y ? kEverywhere.max().y : cover.max().y};
    return Rect::Between(low, high);
}

/// The upright box in pixels around a rectangle in a UI object's own frame.
Rect PixelsAround(const UiRect& rect, const Rect& own) {
    // All four corners are needed, since under a rotation any of them may be the outermost.
    const Vector2 corners[4]{rect.LocalToPixel(own.min()), rect.LocalToPixel(own.max()),
                             rect.LocalToPixel({own.x, own.max().y}), rect.LocalToPixel({own.max().x, own.y})};
    Vector2 low = corners[0];
    Vector2 high = corners[0];
    for (const Vector2& corner : corners) {
        low = {std::min(low.x, corner.x), std::min(low.y, corner.y)};
        high = {std::max(high.x, corner.x), std::max(high.y, corner.y)};
    }
    return Rect::Between(low, high);
}

}  // namespace

UiHit Ui::HitTest(const Vector2& pixel) {
    UiHit hit;
    UiTree::current().Visit([&](Graphic& graphic, const UiRect& rect, const UiState& state) {
        if (graphic.isTarget() && state.takesTouches && state.clip.Contains(pixel) && rect.ContainsPixel(pixel)) {
            // Overwrites an earlier hit, so the topmost one remains. A target that is not
            // interactable still counts, and hides those below it from the finger.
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

std::vector<ShownLabel> Ui::ShownLabels() {
    struct Seen {
        ShownLabel shown;
        // How many covers had been recorded when the label was reached. Those from this index on
        // are the ones that may hide it.
        size_t coversBefore = 0;
    };
    std::vector<Seen> seen;
    // Serves only to collect covers, as everything is drawn into it and it is dropped at the end.
    Overlay overlay;
    UiTree::current().Visit(
        [&](Graphic& graphic, const UiRect& rect, const UiState& state) {
            if (!Shows(graphic, state)) {
                return;
            }
            if (auto* label = dynamic_cast<Label*>(&graphic)) {
                // The box of the letters, not of the label, so a panel over an empty part of the
                // label hides nothing.
                const Rect ink = label->InkIn(rect.rect());
                if (!ink.isEmpty()) {
                    const Rect pixels = PixelsAround(rect, ink).Intersection(state.clip);
                    seen.push_back({{label, pixels}, overlay.covers().size()});
                }
            }
            DrawOne(overlay, graphic, rect, state);
        },
        kEverywhere);

    std::vector<ShownLabel> shown;
    // Waits until the whole tree is drawn, because a cover may come long after the label it hides.
    for (Seen& each : seen) {
        const std::vector<Overlay::Cover>& covers = overlay.covers();
        for (size_t index = each.coversBefore; index < covers.size(); ++index) {
            if (covers[index].opacity >= kHiding && !each.shown.pixels.isEmpty()) {
                // Each cover cuts what the ones before it left, so several can hide a label
                // together: over a label from 0 to 100, one up to 50 leaves 50 to 100, and a
                // second from 50 on leaves nothing.
                each.shown.pixels = Uncovered(each.shown.pixels, ReachingPastTheWindow(covers[index].area));
            }
        }
        if (!each.shown.pixels.isEmpty()) {
            shown.push_back(each.shown);
        }
    }
    return shown;
}

void Ui::Step() {
    // Comes first, so that the pointer events are routed with the tree already refreshed.
    UiTree::current().Refresh();
    PointerRouter::current().Step();
}

void Ui::Draw(Overlay& overlay) {
    UiTree::current().Visit([&](Graphic& graphic, const UiRect& rect, const UiState& state) {
        if (Shows(graphic, state)) {
            DrawOne(overlay, graphic, rect, state);
        }
    });
}

}  // namespace Platform
