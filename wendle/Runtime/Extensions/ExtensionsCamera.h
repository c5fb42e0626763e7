/*
 * Converts between an orthographic size, which is half the visible height, and full heights,
 * widths and edge positions. Widths follow from heights through the aspect ratio, so a change of
 * aspect alters the width while the stored size stays. The edges are offsets from the camera's
 * position along the world's x and y axes.
 */
#pragma once

#include "platform/render/Camera.h"
#include "platform/scene/Transform.h"

/// What an orthographic camera covers, in world units.
namespace Wendle::ExtensionsCamera {

inline float GetOrthoSizeFromHeight(const Platform::Camera&, float height) {
    return height * 0.5f;
}

// With an aspect of 2, a width of 20 gives 5, which `GetWidth` turns back into 20.
inline float GetOrthoSizeFromWidth(const Platform::Camera& camera, float width) {
    return width / camera.aspect() * 0.5f;
}

inline void SetHeight(Platform::Camera& camera, float height) {
    camera.lens().orthographicSize = GetOrthoSizeFromHeight(camera, height);
}

inline void SetWidth(Platform::Camera& camera, float width) {
    camera.lens().orthographicSize = GetOrthoSizeFromWidth(camera, width);
}

inline float GetHeight(const Platform::Camera& camera) {
    return 2.f * camera.lens().orthographicSize;
}

inline float GetWidth(const Platform::Camera& camera) {
    return GetHeight(camera) * camera.aspect();
}

inline float Top(const Platform::Camera& camera) {
    return camera.transform()->position().y + GetHeight(camera) / 2.f;
}

inline float Bottom(const Platform::Camera& camera) {
    return camera.transform()->position().y - GetHeight(camera) / 2.f;
}

inline float Right(const Platform::Camera& camera) {
    return camera.transform()->position().x + GetWidth(camera) / 2.f;
}

inline float Left(const Platform::Camera& camera) {
    return camera.transform()->position().x - GetWidth(camera) / 2.f;
}

}  // namespace Wendle::ExtensionsCamera
