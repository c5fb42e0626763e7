#pragma once

#include <string>

#include "platform/core/Ref.h"
#include "platform/math/Color.h"

namespace Platform {
class Material;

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

private:
    Platform::Color _color;
    std::string _name;
    Platform::Ref<Platform::Material> _material;
};

}  // namespace Game
