/*
 * Places a rectangle within a frame, which is its parent's rectangle, its cell in the parent's
 * layout or, without a parent, the screen. Anchors are shares of that frame, and the size and the
 * anchor point follow from them whenever they are asked for. The rectangle serves as its
 * transform's anchor, so the setters must call `Invalidate` after a change. World positions are in
 * UI units, which `UnitsToPixels` and `PixelsToUnits` convert, allowing for bars above and below
 * in a narrow window.
 */
#include "platform/ui/UiRect.h"

#include "platform/device/Screen.h"
#include "platform/fields/Fields.h"
#include "platform/math/Bounds.h"
#include "platform/ui/UiLayout.h"
#include "platform/ui/private/UiTree.h"

namespace Platform {
namespace {

const Registration<UiRect> kRegistration;

// In the order minX, minY, maxX, maxY, where 0 is left or bottom and 1 is right or top. Where min
// and max agree the rectangle hangs from a point, and where they differ it stretches.
constexpr struct {
    std::string_view name;
    float corners[4];
} kNamedAnchors[] = {
    {"Center", {0.5f, 0.5f, 0.5f, 0.5f}}, {"Left", {0.f, 0.5f, 0.f, 0.5f}},     {"Right", {1.f, 0.5f, 1.f, 0.5f}},
    {"Top", {0.5f, 1.f, 0.5f, 1.f}},      {"Bottom", {0.5f, 0.f, 0.5f, 0.f}},   {"TopLeft", {0.f, 1.f, 0.f, 1.f}},
    {"TopRight", {1.f, 1.f, 1.f, 1.f}},   {"BottomLeft", {0.f, 0.f, 0.f, 0.f}}, {"BottomRight", {1.f, 0.f, 1.f, 0.f}},
    {"Fill", {0.f, 0.f, 1.f, 1.f}},       {"AlongTop", {0.f, 1.f, 1.f, 1.f}},   {"AlongBottom", {0.f, 0.f, 1.f, 0.f}},
    {"AlongLeft", {0.f, 0.f, 0.f, 1.f}},  {"AlongRight", {1.f, 0.f, 1.f, 1.f}}, {"Across", {0.f, 0.5f, 1.f, 0.5f}},
    {"Upright", {0.5f, 0.f, 0.5f, 1.f}},
};

}  // namespace

UiAnchors UiAnchors::FromData(const Data& data) {
    if (const auto& items = data.items; data.isList() && items.size() == 4) {
        return {{items[0].AsFloat(), items[1].AsFloat()}, {items[2].AsFloat(), items[3].AsFloat()}};
    }
    // Gathers the names while searching, so that the failure message can list them all.
    std::string choices = "[minX, minY, maxX, maxY] or one of";
    for (const auto& [name, corners] : kNamedAnchors) {
        if (data.text == name) {
            return {{corners[0], corners[1]}, {corners[2], corners[3]}};
        }
        choices.append(" ").append(name);
    }
    data.FailExpecting(choices);
}

// Writes numbers even for anchors that were read by name.
Data UiAnchors::ToData() const {
    return Data::List({Data::Number(min.x), Data::Number(min.y), Data::Number(max.x), Data::Number(max.y)});
}

// Not in `OnDestroy`, which a rectangle that never woke does not hear. Another may have taken its place by now.
UiRect::~UiRect() {
    if (sceneObject() && !GetComponent<UiRect>()) {
        transform()->SetAnchor(nullptr);
    }
}

void UiRect::Describe(Fields<UiRect>& fields) {
    fields.Add("_anchors", &UiRect::_anchors);
    fields.Add("_size", &UiRect::_size);
    fields.Add("_pivot", &UiRect::_pivot);
    fields.Add("_ignoresLayout", &UiRect::_ignoresLayout);
    fields.Add("_reachesWindow", &UiRect::_reachesWindow);
}

Rect UiRect::screenRect() {
    // The height in units is fixed and only the width follows the window.
    return {0.f, 0.f, static_cast<float>(std::max(Screen::width(), 1)) / pixelsPerUnit(), kScreenHeight};
}

Rect UiRect::windowRect() {
    return Rect::Between(PixelsToUnits({}), PixelsToUnits(Vector2{Screen::size()}));
}

float UiRect::pixelsPerUnit() {
    const Vector2 window{std::max(Screen::width(), 1), std::max(Screen::height(), 1)};
    // The smaller scale wins, so that both the full height and the narrowest width fit. Where the
    // width decides, height is left over for the bars.
    return std::min(window.y / kScreenHeight, window.x / kNarrowestWidth);
}

/// The bars take whole pixels, so that the UI's edges stay sharp.
Vector2 UiRect::UnitsToPixels(const Vector2& units) {
    // With 101 pixels left over, the lower bar takes 50. The floor can turn a tiny negative
    // rounding error into -1, which the `max` below brings back to 0.
    const float bar = std::floor((static_cast<float>(Screen::height()) - kScreenHeight * pixelsPerUnit()) / 2.f);
    return units * pixelsPerUnit() + Vector2{0.f, std::max(bar, 0.f)};
}

Vector2 UiRect::PixelsToUnits(const Vector2& pixels) {
    return (pixels - UnitsToPixels({})) / pixelsPerUnit();
}

Rect UiRect::rect() const {
    const Vector2 extent = size();
    // The origin of the rectangle's own frame is its pivot: 200 wide with a pivot of 0.5 runs from
    // -100 to 100.
    return Rect::Between(-_pivot * extent, (1.f - _pivot) * extent);
}

Vector2 UiRect::size() const {
    // `_size` is the whole size when the anchors meet, and otherwise an addition to the stretch
    // between them: anchors 0 and 1 in a frame 300 wide with a `_size` of -20 give 280. The first
    // case need not ask for the frame, and so not for a layout.
    return _anchors.min == _anchors.max ? _size : frame().size() * (_anchors.max - _anchors.min) + _size;
}

void UiRect::SetSize(const Vector2& size) {
    // Takes off what the anchors contribute. In that frame of 300, a wanted width of 250 stores
    // -50.
    SetOwnSize(size - (this->size() - _size));
}

void UiRect::SetOwnSize(const Vector2& size) {
    _size = size;
    Invalidate();
}

void UiRect::SetAnchors(const UiAnchors& anchors) {
    _anchors = anchors;
    Invalidate();
}

void UiRect::SetReachesWindow(bool reaches) {
    _reachesWindow = reaches;
    Invalidate();
}

void UiRect::SetPivot(const Vector2& pivot) {
    _pivot = pivot;
    Invalidate();
}

void UiRect::SetOffsets(const Vector2& min, const Vector2& max) {
    SetOwnSize(max - min);
    // The offsets count from the two anchors. With anchors at the frame's corners, a min of 10 and
    // a max of -10 inset each side by 10: the size becomes -20 and, with a pivot of 0.5, the
    // position 0.
    SetAnchoredPosition(min + (max - min) * _pivot);
}

std::array<Vector3, 4> UiRect::worldCorners() const {
    const Rect own = rect();
    const auto corner = [&](float x, float y) { return transform()->TransformPoint({x, y, 0.f}); };
    return {corner(own.x, own.y), corner(own.x, own.max().y), corner(own.max().x, own.max().y),
            corner(own.max().x, own.y)};
}

Rect UiRect::pixelBounds() const {
    const std::array<Vector3, 4> corners = worldCorners();
    // Starts from a corner and not from an empty box at 0, which would draw the origin into the
    // bounds.
    Bounds bounds{corners[0], corners[0]};
    for (const Vector3& corner : corners) {
        bounds.Enclose({corner, corner});
    }
    return Rect::Between(UnitsToPixels(Vector2{bounds.min}), UnitsToPixels(Vector2{bounds.max}));
}

Vector2 UiRect::PixelToLocal(const Vector2& pixel) const {
    return Vector2{transform()->InverseTransformPoint({PixelsToUnits(pixel), 0.f})};
}

Vector2 UiRect::LocalToPixel(const Vector2& local) const {
    return UnitsToPixels(Vector2{transform()->TransformPoint({local, 0.f})});
}

bool UiRect::ContainsPixel(const Vector2& pixel) const {
    const Vector3& scale = transform()->worldScale();
    // The scale is tested first, because a transform flattened to 0 has no inverse to bring the
    // pixel back with.
    return scale.x != 0.f && scale.y != 0.f && rect().Contains(PixelToLocal(pixel));
}

UiRect* UiRect::parent() const {
    const SceneObject* above = sceneObject()->parent();
    return above ? above->GetComponent<UiRect>().get() : nullptr;
}

void UiRect::OnAttach() {
    transform()->SetAnchor(this);
}

void UiRect::OnEnable() {
    UiTree::current().Add(*this);
    Invalidate();
}

void UiRect::OnDisable() {
    UiTree::current().Remove(*this);
    Invalidate();
}

Vector3 UiRect::AnchorPoint() const {
    const Rect outer = frame();
    // The pivot's share of the way between the anchors: in a frame from 0 to 300 with anchors 0
    // and 1, a pivot of 0.5 gives 150.
    return {outer.min() + outer.size() * (_anchors.min + (_anchors.max - _anchors.min) * _pivot), 0.f};
}

Rect UiRect::frame() const {
    const UiRect* above = parent();
    Rect outer = screenRect();
    if (above) {
        const Ref<UiLayout> layout = above->GetComponent<UiLayout>();
        outer = layout && !_ignoresLayout ? layout->CellOf(*this, above->rect()) : above->rect();
    }
    if (_reachesWindow) {
        const Rect screen = screenRect();
        const Rect window = windowRect();
        // Moves each side by as much as the window's lies beyond the screen's. With bars of 40
        // units, a frame that fills the screen grows by 40 at the top and at the bottom.
        outer = Rect::Between(outer.min() + window.min() - screen.min(), outer.max() + window.max() - screen.max());
    }
    return outer;
}

/// Under a layout, a change to one rectangle moves its siblings too.
void UiRect::Invalidate() {
    const UiRect* above = parent();
    (above && above->GetComponent<UiLayout>() ? above : this)->transform()->Invalidate();
}

}  // namespace Platform
