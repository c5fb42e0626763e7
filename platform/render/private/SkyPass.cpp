/*
 * Paints the backdrop in two steps: a screen-filling triangle for the gradient and the sun, then
 * one overlay that gathers the stars and clouds and is handed to the overlay pass. Each star or
 * cloud is a flat picture that `Aim` places one unit from the origin, so only the camera's turn
 * moves it, not its position. The random generator restarts from the same seed at every draw,
 * which gives back the same sky without storing it, and the time only adds twinkle and drift.
 * Depth writes are off when `Draw` returns, so later passes that need them must turn them on.
 */
#include "platform/render/private/SkyPass.h"

#include <fmt/core.h>

#include <glm/matrix.hpp>

#include "platform/core/Random.h"
#include "platform/render/private/OverlayPass.h"
#include "platform/render/private/WorldShaders.h"

namespace Platform {
namespace {

constexpr uint64_t kSkySeed = 7;
constexpr int kStarCount = 600;
constexpr int kCloudCount = 26;
constexpr double kCloudDrift = 0.25;  ///< Degrees a second.

/// A flat-bottomed cloud, with a puff for each (x, y, radius).
Sprite MakeCloud(std::initializer_list<Vector3> puffs) {
    // The gradient is measured in the picture's own units, so the bar and the puffs share one
    // shading from top to bottom instead of each having its own. The bar ends at y 124, and a puff
    // should stay above that to keep the bottom flat: (58, 82, 32) reaches down to 114.
    std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="256" height="128">
        <linearGradient id="shade" gradientUnits="userSpaceOnUse" x1="0" y1="60" x2="0" y2="126">
        <stop offset="0" stop-color="#FFFFFF"/><stop offset="1" stop-color="#E2EEFF"/></linearGradient>
        <g fill='url(#shade)'><rect x="4" y="76" width="248" height="48" rx="24"/>)";
    for (const Vector3& puff : puffs) {
        svg += fmt::format(R"(<circle cx="{}" cy="{}" r="{}"/>)", puff.x, puff.y, puff.z);
    }
    return Sprite(Texture::FromSvg(svg + "</g></svg>"));
}

}  // namespace

void SetSkyUniforms(const Gl::Program& program, const Atmosphere& atmosphere) {
    program.Set("zenith", atmosphere.zenith);
    program.Set("horizon", atmosphere.horizon);
    program.Set("nadir", atmosphere.nadir);
    program.Set("towardsSun", atmosphere.towardsSun());
    program.Set("sunColor", atmosphere.sunColor);
}

SkyPass::SkyPass()
    : _program({WorldShaders::kSkyVertex}, {WorldShaders::kSkyGradient, WorldShaders::kSkyFragment}),
      _clouds{MakeCloud({{58, 82, 32}, {112, 58, 50}, {174, 74, 38}}),
              MakeCloud({{74, 70, 42}, {140, 66, 36}, {192, 84, 28}}),
              MakeCloud({{50, 88, 24}, {96, 74, 34}, {158, 60, 48}, {208, 88, 26}})} {}

void SkyPass::Draw(const DrawList& list, OverlayPass& overlayPass, DrawStats& stats) {
    const Atmosphere& air = list.atmosphere();
    // The sky is endlessly far away, so it is seen from the origin, and in perspective whatever the camera's lens.
    const Viewpoint view({}, list.view().rotation(), {.fieldOfView = list.view().lens().fieldOfView},
                         list.view().pixels());
    _program.Use();
    // With the eye at the origin, a point brought back from clip space is also the direction in
    // which it is seen.
    _program.Set("fromClipSpace", glm::inverse(view.toClipSpace()));
    SetSkyUniforms(_program, air);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    glBindVertexArray(_noAttributes);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    stats.CountCall(1);

    _overlay.Clear();
    AddStars(view, air.stars, list.time());
    AddClouds(view, air.cloudColor, list.time());
    // Makes the z of each column a fixed share of its w, so every point comes out at depth 0.99999
    // after the divide, whatever its distance. That is just short of the far plane, behind the
    // solids.
    Matrix behindEverything = view.toClipSpace();
    for (int column = 0; column < 4; ++column) {
        behindEverything[column].z = behindEverything[column].w * 0.99999f;
    }
    overlayPass.Draw(_overlay, behindEverything, stats);
}

bool SkyPass::Aim(const Viewpoint& view, float elevation, float heading, float radius) {
    // The transform is set even when the result is false, so a caller must not draw then. The
    // pitch is negated so that a positive elevation points up.
    const Quaternion rotation = FromEuler({-elevation, heading, 0.f});
    const Vector3 direction = rotation * kForward;
    // Sharing the camera's turn keeps clouds level on the screen, where facing the eye would fan them out.
    _overlay.SetTransform(Compose(direction, view.rotation(), Vector3{1.f}), view.PixelsPerUnit(1.f));
    return view.Sees(direction, radius);
}

void SkyPass::AddStars(const Viewpoint& view, float brightness, double time) {
    RandomGenerator random(kSkySeed);
    for (int star = 0; star < kStarCount && brightness > 0.f; ++star) {
        // This is the sine of the elevation, not the angle: even steps of it cover equal areas of
        // the sphere, so stars do not crowd overhead. All random numbers of a star are drawn
        // before the visibility test, or turning the camera would shift the stars that follow.
        const float rise = random.Range(-0.7f, 1.f);
        const float heading = random.Range(0.f, 360.f);
        // The fourth power keeps most stars near the smallest radius: a value of 0.5 adds only
        // 0.000175, while 1 adds the full 0.0028.
        const float radius = 0.0014f + 0.0028f * std::pow(random.Value(), 4.f);
        const float twinkle = 0.75f + 0.25f * static_cast<float>(std::sin(time * random.Range(1.f, 3.f) + star));
        if (Aim(view, std::asin(rise) * kDegreesPerRadian, heading, radius)) {
            // Stars fade towards the horizon: a rise of 0.1 gives 0.6 of the opacity, and from one
            // sixth on it is full.
            const float opacity = brightness * twinkle * Clamp01(std::abs(rise) * 6.f);
            _overlay.Draw({.rect = {-radius, -radius, 2.f * radius, 2.f * radius},
                           .color = {1.f, 0.97f, 0.85f, opacity},
                           .radius = radius});
        }
    }
}

void SkyPass::AddClouds(const Viewpoint& view, const Color& color, double time) {
    RandomGenerator random(kSkySeed);
    for (int cloud = 0; cloud < kCloudCount && color.a > 0.f; ++cloud) {
        // Every other cloud lies under the horizon: the world floats.
        const bool isAbove = cloud % 2 == 0;
        const float elevation = isAbove ? random.Range(3.f, 22.f) : random.Range(-30.f, -6.f);
        // Each cloud starts in its own slot of 360 / 26, about 13.8 degrees, so that they spread
        // around the whole horizon. The sum stays in double until it is wrapped, so that a long
        // running time does not make the drift jerky.
        const double place = 360. * (static_cast<float>(cloud) + random.Value()) / kCloudCount;
        const auto heading = static_cast<float>(std::fmod(place + time * kCloudDrift * random.Range(0.6f, 1.f), 360.));
        const float width = random.Range(0.14f, 0.22f) + std::abs(elevation) * 0.004f;
        if (Aim(view, elevation, heading, width)) {
            _overlay.Draw({.rect = {-width / 2.f, -width / 4.f, width, width / 2.f},
                           .color = color.WithAlpha(color.a * (isAbove ? 1.f : 0.65f)),
                           .sprite = &_clouds[cloud % _clouds.size()]});
        }
    }
}

}  // namespace Platform
