/*
 * Edits one side or coordinate of a UI rectangle by writing it back together with the other one
 * unchanged, and measures how its own units relate to world units.
 */
#include "wendle/Runtime/Extensions/ExtensionsUiRect.h"

#include "platform/ui/UiRect.h"

namespace Wendle::ExtensionsUiRect {

using namespace Platform;

void SetWidth(UiRect& rect, float width) {
    rect.SetSize({width, rect.height()});
}

void SetHeight(UiRect& rect, float height) {
    rect.SetSize({rect.width(), height});
}

void SetAnchoredPositionX(UiRect& rect, float x) {
    rect.SetAnchoredPosition({x, rect.anchoredPosition().y});
}

void SetAnchoredPositionY(UiRect& rect, float y) {
    rect.SetAnchoredPosition({rect.anchoredPosition().x, y});
}

void TranslateX(UiRect& rect, float x) {
    TranslateXY(rect, x, 0.f);
}

void TranslateY(UiRect& rect, float y) {
    TranslateXY(rect, 0.f, y);
}

void TranslateXY(UiRect& rect, float x, float y) {
    rect.SetAnchoredPosition(rect.anchoredPosition() + Vector2{x, y});
}

void StretchByParent(UiRect& rect) {
    rect.SetAnchoredPosition3D({});
    rect.SetAnchors({Vector2{0.f}, Vector2{1.f}});
    // With the anchors on the parent's corners, zero offsets bring the edges onto the parent's
    // edges.
    rect.SetOffsets({}, {});
}

float GetPixelPerUnit(const UiRect& rect) {
    return 1.f / GetUnitPerPixel(rect);
}

float GetUnitPerPixel(const UiRect& rect) {
    // A rectangle without width has no ratio to measure, so its world scale stands in.
    if (rect.width() == 0.f) {
        return rect.transform()->worldScale().x;
    }
    const std::array<Vector3, 4> corners = rect.worldCorners();
    // A width of 100 that spans 2 world units gives 0.02, and `GetPixelPerUnit` then gives 50.
    return (corners[2].x - corners[0].x) / rect.width();
}

}  // namespace Wendle::ExtensionsUiRect
