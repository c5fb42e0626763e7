#pragma once

#include "platform/render/Sprite.h"

namespace Wendle::ExtensionsSprite {

// In world units.
float GetWidth(const Platform::Sprite& sprite);
float GetHeight(const Platform::Sprite& sprite);

/// The scale that gives the sprite that size or, when it keeps its aspect, makes it cover that size.
Platform::Vector3 GetScale(const Platform::Sprite& sprite, const Platform::Vector2& size, bool preserveAspect);
Platform::Vector3 GetScale(const Platform::Sprite& sprite, float width, float height, bool preserveAspect);

// The other side, for a sprite that keeps its aspect.
float GetFixedHeight(const Platform::Sprite& sprite, float width);
float GetFixedWidth(const Platform::Sprite& sprite, float height);

/// From (0, 0) at the bottom left to (1, 1) at the top right.
Platform::Vector2 NormalizedPivot(const Platform::Sprite& sprite);

/// The texture coordinates of its edges; all 0 for a sprite without a texture.
void GetUVs(const Platform::Sprite& sprite, float& left, float& top, float& right, float& bottom, bool flipX = false,
            bool flipY = false);

/// Of its corners: bottom left, top left, bottom right, top right.
void GetUVs(const Platform::Sprite& sprite, Platform::Vector2& uv0, Platform::Vector2& uv1, Platform::Vector2& uv2,
            Platform::Vector2& uv3);

/// Of its bottom left corner, and from there to the top right. Writes nothing when the sprite is absent.
void GetUVs(Platform::Ref<Platform::Sprite> sprite, Platform::Vector2& uv0, Platform::Vector2& uvSize);

void Swap(float& a, float& b);

/// Moves the box so that the sprite's pivot comes to lie where the box's middle was.
void FixPosByPivot(const Platform::Sprite& sprite, float& left, float& top, float& right, float& bottom, bool flipX,
                   bool flipY);

}  // namespace Wendle::ExtensionsSprite
