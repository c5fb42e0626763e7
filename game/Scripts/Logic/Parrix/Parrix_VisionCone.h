#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Layers.h"

namespace Platform {
class Material;
class MeshRenderer;
struct Mesh;
}  // namespace Platform

namespace Game {

/// Shows a flat fan in front of its object, cut short by obstacles.
class Parrix_VisionCone final : public Platform::Component {
public:
    static void Describe(Platform::Fields<Parrix_VisionCone>& fields);

    Platform::Ref<Platform::Material> VisionConeMaterial;
    float VisionRange = 0.f;
    float VisionAngle = 0.f;  ///< The whole opening: degrees in a file, radians from the start on.
    Platform::LayerMask VisionObstructingLayer;
    int VisionConeResolution = 120;  ///< Rays; two at least.

private:
    void OnStart() override;
    void OnFrame() override { DrawVisionCone(); }
    void DrawVisionCone();

    std::shared_ptr<Platform::Mesh> VisionConeMesh;
    Platform::Ref<Platform::MeshRenderer> MeshFilter_;
};

}  // namespace Game
