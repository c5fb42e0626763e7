#pragma once

#include "platform/assets/Asset.h"
#include "platform/core/Ref.h"
#include "platform/math/Bounds.h"
#include "platform/math/Rect.h"
#include "platform/render/Texture.h"

namespace Platform {

template <class T>
class Fields;

/// A picture with a pivot and a size in the world. Every PNG and SVG file is one, and others can start from it:
///
///     _sprite: UI/Icons/Gear.svg
///     _sprite: {use: UI/Frame.png, _border: [16, 16, 16, 16]}
class Sprite : public Asset {
public:
    Sprite() = default;
    explicit Sprite(std::unique_ptr<Texture> texture) : _texture(std::move(texture)), _picture(this) {}

    static void Describe(Fields<Sprite>& fields);

    bool hasTexture() const { return static_cast<bool>(_picture); }
    const Texture& texture() const { return *_picture->_texture; }

    /// In pixels.
    Vector2 size() const { return {texture().width(), texture().height()}; }
    /// The pixels of its texture that it shows.
    Rect textureRect() const { return Rect::Between({}, size()); }
    /// The pixels at the left, bottom, right and top that do not stretch.
    Vector4 border() const { return _border; }
    /// In world units around its pivot.
    Bounds bounds() const;

private:
    void OnLoaded() override;

    std::unique_ptr<Texture> _texture;
    Ref<Sprite> _picture;  ///< The sprite that owns the texture.
    Vector4 _border;
    Vector2 _pivot{0.5f};  ///< From (0, 0) at the bottom left to (1, 1) at the top right.
    float _pixelsPerUnit = 100.f;
};

}  // namespace Platform
