/*
 * Builds a grid of tiles as children of this object, centred by shifting each index by half the
 * grid's size.
 */
#include "game/Scripts/Logic/ColorBlock/ColorBlock_PlatformGenerator.h"

#include "platform/fields/Fields.h"
#include "platform/scene/Transform.h"

namespace Game {

using namespace Platform;

const Registration<ColorBlock_PlatformGenerator> kRegistration;

void ColorBlock_PlatformGenerator::Describe(Fields<ColorBlock_PlatformGenerator>& fields) {
    fields.Add("_template", &ColorBlock_PlatformGenerator::_template);
    fields.Add("_row", &ColorBlock_PlatformGenerator::_row);
    fields.Add("_col", &ColorBlock_PlatformGenerator::_col);
    fields.Add("_size", &ColorBlock_PlatformGenerator::_size);
}

void ColorBlock_PlatformGenerator::ConstructPlatforms() {
    // Halved as floats, so odd sizes keep their half. With 4 rows and a size of 2, `middle` is 2
    // along x and the rows lie at -4, -2, 0 and 2.
    const Vector3 middle = Vector3{_row, 0, _col} / 2.f;
    for (int row = 0; row < _row; ++row) {
        for (int column = 0; column < _col; ++column) {
            Instantiate(_template, transform())
                ->transform()
                ->SetLocalPosition((Vector3{row, 0, column} - middle) * _size);
        }
    }
}

}  // namespace Game
