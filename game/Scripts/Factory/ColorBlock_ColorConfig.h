#pragma once

#include <string>

#include "platform/core/Ref.h"
#include "platform/math/Color.h"

namespace Platform {
class Material;
class Sprite;

template <class T>
class Fields;
}  // namespace Platform

namespace Game {

/// One colour of the dance floor.
class ColorBlock_ColorConfig final {
public:
    static void Describe(Platform::Fields<ColorBlock_ColorConfig>& fields);

    Platform::Color color() const { return _color; }
    const std::string& name() const { return _name; }
    Platform::Ref<Platform::Material> material() const { return _material; }

    /// Drawn on its tiles and on the banner, for those who cannot tell it by colour.
    Platform::Ref<Platform::Sprite> symbol() const { return _symbol; }

private:
    Platform::Color _color;
    std::string _name;
    Platform::Ref<Platform::Material> _material;
    Platform::Ref<Platform::Sprite> _symbol;
};

}  // namespace Game
