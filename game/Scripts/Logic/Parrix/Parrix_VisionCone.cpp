/*
 * Builds a fan-shaped mesh anew in each frame, from rays cast across the opening. OnStart creates
 * the mesh and its renderer and turns the angle into radians, which DrawVisionCone counts on.
 */
#include "game/Scripts/Logic/Parrix/Parrix_VisionCone.h"

#include "platform/fields/Fields.h"
#include "platform/physics/Physics.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Transform.h"

namespace Game {

using namespace Platform;

const Registration<Parrix_VisionCone> kRegistration;

void Parrix_VisionCone::Describe(Fields<Parrix_VisionCone>& fields) {
    fields.Add("VisionConeMaterial", &Parrix_VisionCone::VisionConeMaterial);
    fields.Add("VisionRange", &Parrix_VisionCone::VisionRange);
    fields.Add("VisionAngle", &Parrix_VisionCone::VisionAngle);
    fields.Add("VisionObstructingLayer", &Parrix_VisionCone::VisionObstructingLayer);
    fields.Add("VisionConeResolution", &Parrix_VisionCone::VisionConeResolution);
}

void Parrix_VisionCone::OnStart() {
    VisionConeMesh = std::make_shared<Mesh>();
    MeshFilter_ = sceneObject()->AddComponent<MeshRenderer>();
    MeshFilter_->SetMaterial(VisionConeMaterial);
    MeshFilter_->SetMesh(VisionConeMesh);
    VisionAngle *= kRadiansPerDegree;
}

void Parrix_VisionCone::DrawVisionCone() {
    Mesh& fan = *VisionConeMesh;
    // Vertex 0 is the tip, at the object's own origin.
    fan.vertices.assign(1, Vector3{});
    fan.triangles.clear();
    for (int ray = 0; ray < VisionConeResolution; ++ray) {
        // Spreads the rays evenly about straight ahead: an opening of 90 degrees with three rays
        // gives -45, 0 and 45. A single ray would divide by zero.
        const float angle =
            VisionAngle * (static_cast<float>(ray) / static_cast<float>(VisionConeResolution - 1) - 0.5f);
        const Vector3 direction{std::sin(angle), 0.f, std::cos(angle)};
        // The ray needs a world direction, while the vertex below stays in the object's own space,
        // as the renderer sits on the same object.
        const auto obstacle = Physics::Raycast(transform()->position(), transform()->TransformDirection(direction),
                                               VisionRange, VisionObstructingLayer);
        fan.vertices.push_back(direction * (obstacle ? obstacle->distance : VisionRange));
        // Ray n adds vertex n + 1, so each triangle joins the tip, the previous ray's end and this
        // one's. Three rays give (0, 1, 2) and (0, 2, 3).
        if (ray > 0) {
            fan.triangles.insert(fan.triangles.end(), {0, ray, ray + 1});
        }
    }
}

}  // namespace Game
