#pragma once

#include <array>

#include "platform/render/DrawList.h"
#include "platform/render/DrawStats.h"
#include "platform/render/Sprite.h"
#include "platform/render/private/Gl.h"

namespace Platform {

class OverlayPass;

/// Gives the sun and the sky's colours to a program that uses them.
void SetSkyUniforms(const Gl::Program& program, const Atmosphere& atmosphere);

/// Fills whatever the solids left empty with the gradient, the sun, the stars and the clouds.
class SkyPass {
public:
    SkyPass();

    void Draw(const DrawList& list, OverlayPass& overlayPass, DrawStats& stats);

private:
    /// Faces the overlay to the eye, one unit away in that direction. False when that is out of sight.
    bool Aim(const Viewpoint& view, float elevation, float heading, float radius);
    void AddStars(const Viewpoint& view, float brightness, double time);
    void AddClouds(const Viewpoint& view, const Color& color, double time);

    Gl::Program _program;
    Gl::VertexArray _noAttributes;
    std::array<Sprite, 3> _clouds;
    Overlay _overlay;
};

}  // namespace Platform
