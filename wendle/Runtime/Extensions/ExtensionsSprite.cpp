/*
 * Derives sizes, scales, pivots and texture coordinates from a sprite's bounds and its rectangle
 * in the texture. The two shorter `GetUVs` overloads rest on the one that yields four edges, and
 * `FixPosByPivot` rests on `NormalizedPivot`.
 */
#include "wendle/Runtime/Extensions/ExtensionsSprite.h"

#include <algorithm>

namespace Wendle::ExtensionsSprite {

using namespace Platform;

float GetWidth(const Sprite& sprite) {
    return sprite.bounds().size().x;
}

float GetHeight(const Sprite& sprite) {
    return sprite.bounds().size().y;
}

Vector3 GetScale(const Sprite& sprite, const Vector2& size, bool preserveAspect) {
    // A sprite of 2 by 1 asked to fill 4 by 4 needs the scales 2 and 4. With its aspect kept it
    // takes 4 for both, and so becomes 8 by 4.
    const Vector2 scale = size / Vector2{sprite.bounds().size()};
    return {preserveAspect ? Vector2{std::max(scale.x, scale.y)} : scale, 1.f};
}

Vector3 GetScale(const Sprite& sprite, float width, float height, bool preserveAspect) {
    return GetScale(sprite, {width, height}, preserveAspect);
}

float GetFixedHeight(const Sprite& sprite, float width) {
    return width / GetWidth(sprite) * GetHeight(sprite);
}

float GetFixedWidth(const Sprite& sprite, float height) {
    return height / GetHeight(sprite) * GetWidth(sprite);
}

Vector2 NormalizedPivot(const Sprite& sprite) {
    const Bounds bounds = sprite.bounds();
    // The bounds are measured from the pivot. For a sprite 2 wide with its pivot on the left edge,
    // the centre is 1 and the extent 1, which gives 0.5 - 0.5 = 0.
    return 0.5f - Vector2{bounds.center()} / Vector2{bounds.extents()} * 0.5f;
}

void GetUVs(const Sprite& sprite, float& left, float& top, float& right, float& bottom, bool flipX, bool flipY) {
    if (!sprite.hasTexture()) {
        left = top = right = bottom = 0.f;
        return;
    }
    const Rect pixels = sprite.textureRect();
    const Vector2 texture{sprite.texture().width(), sprite.texture().height()};
    left = pixels.x / texture.x;
    right = pixels.max().x / texture.x;
    bottom = pixels.y / texture.y;
    top = pixels.max().y / texture.y;
    if (flipX) {
        Swap(left, right);
    }
    if (flipY) {
        Swap(top, bottom);
    }
}

void GetUVs(const Sprite& sprite, Vector2& uv0, Vector2& uv1, Vector2& uv2, Vector2& uv3) {
    // `uv0` and `uv3` take the four edges directly, and the other two corners are then mixed from
    // them.
    GetUVs(sprite, uv0.x, uv3.y, uv3.x, uv0.y);
    uv1 = {uv0.x, uv3.y};
    uv2 = {uv3.x, uv0.y};
}

void GetUVs(Ref<Sprite> sprite, Vector2& uv0, Vector2& uvSize) {
    if (sprite) {
        Vector2 topRight;
        GetUVs(*sprite, uv0.x, topRight.y, topRight.x, uv0.y);
        uvSize = topRight - uv0;
    }
}

void Swap(float& a, float& b) {
    std::swap(a, b);
}

void FixPosByPivot(const Sprite& sprite, float& left, float& top, float& right, float& bottom, bool flipX, bool flipY) {
    const Vector2 flips{flipX ? -1.f : 1.f, flipY ? -1.f : 1.f};
    // For a box from 0 to 10 and a pivot at 0, the shift is 10 * 0.5 = 5, which puts the left edge
    // on the old middle. A flip mirrors the pivot, so the shift changes sign.
    const Vector2 shift = Vector2{right - left, top - bottom} * (0.5f - NormalizedPivot(sprite)) * flips;
    left += shift.x;
    right += shift.x;
    top += shift.y;
    bottom += shift.y;
}

}  // namespace Wendle::ExtensionsSprite
