#pragma once

#include "platform/render/Atmosphere.h"
#include "platform/scene/Component.h"

namespace Platform {

/// Gives the scene its light, sky and fog. With several layers, listed from the lowest up, the camera's height blends
/// between them. The last one enabled holds, so a level can bring its own.
///
///     Environment: {_layers: [{zenith: "#3D8BFF"}, {height: 200, zenith: "#0B1030", stars: 1}]}
class Environment : public Component {
public:
    static void Describe(Fields<Environment>& fields);

    /// The default atmosphere when the scene has no environment.
    static Atmosphere At(float height);

private:
    void OnEnable() override;
    void OnDisable() override;

    std::vector<Atmosphere> _layers;
};

}  // namespace Platform
