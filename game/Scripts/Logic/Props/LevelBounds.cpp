/*
 * Names the centre and the half size of a level's box as its fields.
 */
#include "game/Scripts/Logic/Props/LevelBounds.h"

#include "platform/fields/Fields.h"

namespace Game {

void LevelBounds::Describe(Platform::Fields<LevelBounds>& fields) {
    fields.Add("center", &LevelBounds::center);
    fields.Add("extents", &LevelBounds::extents);
}

}  // namespace Game
