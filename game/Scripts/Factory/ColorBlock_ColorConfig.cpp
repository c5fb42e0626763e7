/*
 * Binds the four private members of a colour entry to keys in Fields. There is no registration
 * here; the entries live by value in FactoryColorBlock's vector.
 */
#include "game/Scripts/Factory/ColorBlock_ColorConfig.h"

#include "platform/fields/Fields.h"
#include "platform/render/Material.h"
#include "platform/render/Sprite.h"

namespace Game {

using namespace Platform;

void ColorBlock_ColorConfig::Describe(Fields<ColorBlock_ColorConfig>& fields) {
    fields.Add("_color", &ColorBlock_ColorConfig::_color);
    fields.Add("_name", &ColorBlock_ColorConfig::_name);
    fields.Add("_material", &ColorBlock_ColorConfig::_material);
    fields.Add("_symbol", &ColorBlock_ColorConfig::_symbol);
}

}  // namespace Game
