#pragma once

namespace Platform {
class UiRect;
}  // namespace Platform

/// Short forms for changing one thing about a UI rectangle.
namespace Wendle::ExtensionsUiRect {

// Both keep the anchors.
void SetWidth(Platform::UiRect& rect, float width);
void SetHeight(Platform::UiRect& rect, float height);

void SetAnchoredPositionX(Platform::UiRect& rect, float x);
void SetAnchoredPositionY(Platform::UiRect& rect, float y);
void TranslateX(Platform::UiRect& rect, float x);
void TranslateY(Platform::UiRect& rect, float y);
void TranslateXY(Platform::UiRect& rect, float x, float y);

/// Makes it fill its parent.
void StretchByParent(Platform::UiRect& rect);

/// Its own width over its width in the world.
float GetPixelPerUnit(const Platform::UiRect& rect);

/// Its width in the world over its own width.
float GetUnitPerPixel(const Platform::UiRect& rect);

}  // namespace Wendle::ExtensionsUiRect
