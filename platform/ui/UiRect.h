#pragma once

// UI is laid out in units: the screen is 720 high, and (0, 0) is its bottom left. World positions of UI objects are
// in those units. A window narrower than 4:3 shows a screen of that shape, as wide as the window, between bars above
// and below; only a rectangle that reaches the window covers them, as a sky or a veil does. Every UI object has a
// rectangle, which hangs from anchors in its parent's:
//
//     - name: Close
//       at: [-64, -64]                                    # From the anchor to the pivot.
//       UiRect: {_anchors: TopRight, _size: [88, 88]}
//     - name: Backdrop
//       UiRect: {_anchors: Fill, _size: [-40, -40]}       # Where the anchors are apart, the size adds to the gap.
//
// A rectangle whose parent has none hangs from the screen. Sizes are worked out when they are read, so they are right
// at any time.

#include <array>

#include "platform/math/Rect.h"
#include "platform/scene/Transform.h"

namespace Platform {

struct Data;

/// Two corners, as fractions of the parent. A data file gives [minX, minY, maxX, maxY] or a name: Center, Left, Right,
/// Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Fill, or along one line: AlongTop, AlongBottom, AlongLeft,
/// AlongRight, Across, Upright.
struct UiAnchors {
    Vector2 min{0.5f};
    Vector2 max{0.5f};

    static UiAnchors FromData(const Data& data);
    Data ToData() const;
};

class UiRect final : public Component, private TransformAnchor {
public:
    static constexpr float kScreenHeight = 720.f;
    /// The narrowest that screens are made for: 4:3, as `Lens::kNarrowestAspect`.
    static constexpr float kNarrowestWidth = 960.f;

    ~UiRect() override;

    static void Describe(Fields<UiRect>& fields);

    /// The screen, in units: 720 high and at least 960 wide.
    static Rect screenRect();
    /// All of the window, in units, which takes in the bars of one narrower than the screen.
    static Rect windowRect();
    static float pixelsPerUnit();
    /// Between the window's pixels and the screen's units, each from its own bottom left.
    static Vector2 UnitsToPixels(const Vector2& units);
    static Vector2 PixelsToUnits(const Vector2& pixels);

    /// In its own frame, where the pivot is at (0, 0).
    Rect rect() const;
    Vector2 size() const;
    float width() const { return size().x; }
    float height() const { return size().y; }

    /// Sets the size as it is now, whatever the anchors.
    void SetSize(const Vector2& size);

    /// The size less the gap between the anchors.
    const Vector2& ownSize() const { return _size; }
    void SetOwnSize(const Vector2& size);

    const UiAnchors& anchors() const { return _anchors; }
    void SetAnchors(const UiAnchors& anchors);

    /// The point that it turns and scales about, as a fraction of itself.
    void SetPivot(const Vector2& pivot);

    Vector2 anchoredPosition() const { return Vector2{anchoredPosition3D()}; }
    Vector3 anchoredPosition3D() const { return transform()->offset(); }
    void SetAnchoredPosition(const Vector2& position) { SetAnchoredPosition3D({position, anchoredPosition3D().z}); }
    void SetAnchoredPosition3D(const Vector3& position) { transform()->SetOffset(position); }

    /// Puts the bottom-left and top-right corners this far from their anchors.
    void SetOffsets(const Vector2& min, const Vector2& max);

    /// Whether a `UiLayout` on the parent leaves it out.
    bool ignoresLayout() const { return _ignoresLayout; }

    /// Whether its anchors reach past the screen to the window's edges, over the bars. Its parent must span the screen.
    bool reachesWindow() const { return _reachesWindow; }
    void SetReachesWindow(bool reaches);

    /// Bottom left, top left, top right, bottom right.
    std::array<Vector3, 4> worldCorners() const;

    /// The upright box around it, in the screen's pixels.
    Rect pixelBounds() const;
    Vector2 pixelCenter() const { return pixelBounds().center(); }
    Vector2 PixelToLocal(const Vector2& pixel) const;
    Vector2 LocalToPixel(const Vector2& local) const;
    bool ContainsPixel(const Vector2& pixel) const;

    /// Null when it hangs from the screen.
    UiRect* parent() const;

private:
    void OnAttach() override;
    void OnEnable() override;
    void OnDisable() override;
    Vector3 AnchorPoint() const override;

    /// What the anchors are fractions of, in the parent's frame.
    Rect frame() const;
    void Invalidate();

    UiAnchors _anchors;
    Vector2 _size;
    Vector2 _pivot{0.5f};
    bool _ignoresLayout = false;
    bool _reachesWindow = false;
};

}  // namespace Platform
