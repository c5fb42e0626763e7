/*
 * Registers the two marker components, which have no fields to describe.
 */
#include "game/Scripts/Logic/Props/LevelMarkers.h"

#include "platform/fields/Fields.h"

namespace Game {

const Platform::Registration<PlatformGroup, SplineArranger> kRegistration;

}  // namespace Game
