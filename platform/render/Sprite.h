#pragma once

#include "platform/math/Bounds.h"
#include "platform/math/Rect.h"
#include "platform/render/Texture.h"

namespace Platform {

/// A picture with a pivot and a size in the world.
class Sprite : public Object {
public:
    explicit Sprite(std::unique_ptr<Texture> texture) : _texture(std::move(texture)) {}

    const Texture& texture() const { return *_texture; }
    /// In pixels.
    Vector2 size() const { return {_texture->width(), _texture->height()}; }
    /// The pixels at the left, bottom, right and top that do not stretch.
    Vector4 border() const { return _border; }

private:
    std::unique_ptr<Texture> _texture;
    Vector4 _border;
};

}  // namespace Platform
