#pragma once

#include "platform/math/Color.h"
#include "platform/math/Vector.h"

namespace Platform {

template <class T>
class Fields;

/// Light, sky and fog. The defaults are a clear late morning.
struct Atmosphere {
    Vector2 sunAngles{52.f, 35.f};           ///< Degrees above the horizon, and the heading in which its light travels.
    Color sunColor{0.43f, 0.36f, 0.22f};     ///< Added to the ambient light; the two should sum to about white.
    Color skyLight{0.69f, 0.74f, 0.87f};     ///< Ambient light on what faces up.
    Color groundLight{0.69f, 0.66f, 0.74f};  ///< Ambient light on what faces down.
    Color zenith{0.22f, 0.58f, 1.f};
    Color horizon{0.78f, 0.93f, 1.f};
    Color nadir{0.5f, 0.77f, 1.f};
    float fogStart = 35.f;                  ///< World units from the eye at which things begin to fade into the sky.
    float fogEnd = 170.f;                   ///< Nothing further away is drawn.
    Color cloudColor{1.f, 1.f, 1.f, 0.9f};  ///< An alpha of 0 clears the sky.
    float stars = 0.f;                      ///< Their brightness, from 0 to 1.
    float height = 0.f;                     ///< Where this holds, in a scene that has several.

    static void Describe(Fields<Atmosphere>& fields);
    static Atmosphere Blend(const Atmosphere& from, const Atmosphere& to, float t);

    /// Of length 1.
    Vector3 towardsSun() const;
};

}  // namespace Platform
