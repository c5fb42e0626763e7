#pragma once

namespace Platform {

/// The built-in solids. Each fills a cube of side 1 around its origin, and stands along y.
enum class Solid {
    Box,
    Sphere,
    Cylinder,
    Capsule,  ///< Its ends stay half-spheres however tall it is made.
    Cone,     ///< Points up.
    Wedge,    ///< A ramp that rises towards +z.
    Torus,    ///< Lies flat; its height is the thickness of the ring.
    Dome,     ///< Flat side down.
};

constexpr int kSolidCount = static_cast<int>(Solid::Dome) + 1;

}  // namespace Platform
