#pragma once

#include "platform/scene/Component.h"

namespace Game {

// These only mark objects in a level.
class PlatformGroup : public Platform::Component {};
class SplineArranger : public Platform::Component {};

}  // namespace Game
