#include "platform/render/GroundSpot.h"

#include "platform/fields/Fields.h"
#include "platform/physics/Physics.h"
#include "platform/render/DrawList.h"
#include "platform/scene/Transform.h"

namespace Platform {

const Registration<GroundSpot> kRegistration;

void GroundSpot::Describe(Fields<GroundSpot>& fields) {
    fields.Add("_radius", &GroundSpot::_radius);
    fields.Add("_opacity", &GroundSpot::_opacity);
    fields.Add("_reach", &GroundSpot::_reach);
    fields.Add("_layers", &GroundSpot::_layers);
}

void GroundSpot::Draw(DrawList& list) const {
    // The ray starts a little way up: inside the character's own capsule, which it then ignores, and above the ground.
    constexpr float kHeadStart = 0.3f;
    const float scale = transform()->worldScale().y;
    const Vector3 up = transform()->up();
    if (const auto hit = Physics::Raycast(transform()->position() + up * (kHeadStart * scale), -up, _reach, _layers)) {
        const float height = hit->distance / _reach;
        list.AddSpot(hit->point, hit->normal, _radius * scale * (1.f - height / 2.f),
                     _opacity * (1.f - height * height));
    }
}

}  // namespace Platform
