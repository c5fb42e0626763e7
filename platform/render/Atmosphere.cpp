/*
 * Lists the values of an atmosphere by name for `Fields`, mixes two atmospheres, and turns the
 * sun's angles into a direction.
 */
#include "platform/render/Atmosphere.h"

#include "platform/fields/Fields.h"

namespace Platform {

void Atmosphere::Describe(Fields<Atmosphere>& fields) {
    fields.Add("sunAngles", &Atmosphere::sunAngles);
    fields.Add("sunColor", &Atmosphere::sunColor);
    fields.Add("skyLight", &Atmosphere::skyLight);
    fields.Add("groundLight", &Atmosphere::groundLight);
    fields.Add("zenith", &Atmosphere::zenith);
    fields.Add("horizon", &Atmosphere::horizon);
    fields.Add("nadir", &Atmosphere::nadir);
    fields.Add("fogStart", &Atmosphere::fogStart);
    fields.Add("fogEnd", &Atmosphere::fogEnd);
    fields.Add("cloudColor", &Atmosphere::cloudColor);
    fields.Add("stars", &Atmosphere::stars);
    fields.Add("height", &Atmosphere::height);
}

Atmosphere Atmosphere::Blend(const Atmosphere& from, const Atmosphere& to, float t) {
    Atmosphere blend;
    // Applies `Lerp` to each member named below: a `fogStart` of 35 and one of 55 give 45 at a `t`
    // of 0.5. A member missing from the list would keep its default in the blend, whatever the two
    // atmospheres hold.
    const auto mix = [&](auto... fields) { ((blend.*fields = Lerp(from.*fields, to.*fields, t)), ...); };
    mix(&Atmosphere::sunAngles, &Atmosphere::sunColor, &Atmosphere::skyLight, &Atmosphere::groundLight,
        &Atmosphere::zenith, &Atmosphere::horizon, &Atmosphere::nadir, &Atmosphere::fogStart, &Atmosphere::fogEnd,
        &Atmosphere::cloudColor, &Atmosphere::stars, &Atmosphere::height);
    return blend;
}

Vector3 Atmosphere::towardsSun() const {
    // The rotated forward vector is the way the light travels, so it is negated to point back at
    // the sun.
    return FromEuler({sunAngles.x, sunAngles.y, 0.f}) * -kForward;
}

}  // namespace Platform
