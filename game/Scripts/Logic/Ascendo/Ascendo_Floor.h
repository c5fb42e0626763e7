#pragma once

#include "platform/scene/Component.h"

namespace Game {

class Ascendo_Wall;

/// One storey of the tower, for whoever builds it.
class Ascendo_Floor : public Platform::Component {
public:
    static void Describe(Platform::Fields<Ascendo_Floor>& fields);

    Platform::Ref<Ascendo_Wall> wall() const { return _wall; }
    float height() const { return _height; }

private:
    Platform::Ref<Ascendo_Wall> _wall;
    float _height = 0.f;
};

}  // namespace Game
