#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/core/Object.h"
#include "platform/render/Bitmap.h"

namespace Platform {

/// A picture that can be drawn. It knows its size at once and makes its pixels only when the renderer asks for them,
/// at a level of detail: level 0 is its own size, each level up halves that, each level down doubles it.
class Texture : public Object {
public:
    using Paintbrush = std::function<Bitmap(int level)>;

    /// `paint` is asked for levels from `finestLevel` to `coarsestLevel`.
    Texture(int width, int height, int finestLevel, int coarsestLevel, Paintbrush paint);

    /// These throw when the bytes are not a picture of that kind.
    static std::unique_ptr<Texture> FromPng(std::string bytes);
    static std::unique_ptr<Texture> FromSvg(std::string text);

    int width() const { return _width; }
    int height() const { return _height; }

    /// The coarsest level that still has a pixel for each of the screen's, when one pixel of level 0 covers `zoom`.
    int LevelFor(float zoom) const;
    Bitmap Paint(int level) const { return _paint(level); }

private:
    int _width;
    int _height;
    int _finestLevel;
    int _coarsestLevel;
    Paintbrush _paint;
};

}  // namespace Platform
