/*
 * Draws a picture with OpenGL into the window or an offscreen target: first the world, if there is
 * one, then the overlay on top. Passes::Paint sets the common state, PaintWorld decides whether
 * the world goes straight to the target or through `worldTarget`, and DrawWorld runs the passes in
 * their order. ReadOffscreen copies what the last PaintOffscreen left, so that call must come
 * first. The work here needs a current graphics context.
 */
#include "platform/render/Painter.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <utility>

#include "platform/render/private/OverlayPass.h"
#include "platform/render/private/RenderTarget.h"
#include "platform/render/private/SkyPass.h"
#include "platform/render/private/SolidPass.h"

namespace Platform {
namespace {

constexpr int kSmoothSamples = 4;
constexpr Color kEmptyBackground{0.118f, 0.145f, 0.314f};
constexpr Color kSpotColor{0.06f, 0.08f, 0.22f};
constexpr float kSpotLift = 0.025f;  ///< World units above the ground.
constexpr float kSpotDepth = 0.08f;  ///< Ground that lies further under a spot than this does not carry it.

// Recognises Mesa's software rasteriser by the name the driver reports.
bool IsSoftware() {
    return std::string_view(reinterpret_cast<const char*>(glGetString(GL_RENDERER))).starts_with("llvmpipe");
}

void Clear(const Color& color) {
    // glClear obeys the depth mask, so the depth would stay uncleared if an earlier pass had left
    // writing off.
    glDepthMask(GL_TRUE);
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

}  // namespace

struct Painter::Passes {
    OverlayPass overlays;
    // Made for the first picture of a world, so that the splash screen need not wait for their shaders.
    std::optional<SolidPass> solids;
    std::optional<SkyPass> sky;
    Overlay spots;
    RenderTarget worldTarget;
    /// The format of the coarse world that the last picture left in `worldTarget`.
    std::optional<RenderTarget::Format> heldWorld;
    RenderTarget offscreen;
    Vector2Int offscreenSize;
    DrawStats stats;

    void Paint(const Picture& picture, GLuint target, GLenum colorFormat) {
        stats = {};
        overlays.FitScreen(picture.size);
        glFrontFace(GL_CW);
        glDepthFunc(GL_LEQUAL);
        // Colours arrive already multiplied by their alpha, so the source is added unscaled.
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        // Forgets the held world up front. Only a coarse picture sets it again, so a picture of
        // another quality, or without a world, ends the reuse.
        const std::optional<RenderTarget::Format> held = std::exchange(heldWorld, std::nullopt);
        if (picture.world) {
            PaintWorld(picture, target, colorFormat, held);
        }
        // Painting the world may leave another framebuffer and a smaller viewport behind.
        glBindFramebuffer(GL_FRAMEBUFFER, target);
        glViewport(0, 0, picture.size.x, picture.size.y);
        glDisable(GL_DEPTH_TEST);
        if (!picture.world) {
            Clear(kEmptyBackground);
        }
        if (picture.overlay) {
            const Vector2 size{picture.size};
            overlays.Draw(*picture.overlay, glm::ortho(0.f, size.x, 0.f, size.y, -1e5f, 1e5f), stats);
        }
        LastPicture& last = LastPicture::current();
        last.device = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
        last.quality = picture.quality;
        last.stats = stats;
    }

    void PaintWorld(const Picture& picture, GLuint target, GLenum colorFormat,
                    const std::optional<RenderTarget::Format>& held) {
        const bool isCoarse = picture.quality == PictureQuality::Coarse;
        // A picture of 1920 by 1080 is drawn at 1281 by 721. The added 1 keeps tiny sizes above
        // zero.
        const Vector2Int size = isCoarse ? picture.size * 2 / 3 + 1 : picture.size;
        const RenderTarget::Format format{size, colorFormat, isCoarse ? 0 : kSmoothSamples};
        if (isCoarse) {
            heldWorld = format;
        }
        // Reuse needs the same size, colour format and sample count as the last picture's world.
        // Binding is then enough, as the blit below reads from this target.
        if (isCoarse && picture.mayReuseWorld && held == format) {
            worldTarget.Bind(format);
        } else {
            DrawWorld(*picture.world, picture, target, format);
        }
        if (picture.quality != PictureQuality::Plain) {
            glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target);
            // Merging samples requires equal rectangles, which holds because only the coarse
            // world, which has no extra samples, differs in size from the picture.
            glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, picture.size.x, picture.size.y, GL_COLOR_BUFFER_BIT,
                              isCoarse ? GL_LINEAR : GL_NEAREST);
        }
    }

    void DrawWorld(const DrawList& list, const Picture& picture, GLuint target, const RenderTarget::Format& format) {
        // `sky` is made last and so stands for both passes. The shader compiler is released once
        // they exist.
        if (!sky) {
            solids.emplace(IsSoftware());
            sky.emplace();
            glReleaseShaderCompiler();
        }
        glEnable(GL_DEPTH_TEST);
        // Comes before the target and viewport are set, so that those hold for all the passes
        // below.
        solids->DrawShadows(list, stats);

        if (picture.quality == PictureQuality::Plain) {
            glBindFramebuffer(GL_FRAMEBUFFER, target);
        } else {
            worldTarget.Bind(format);
        }
        glViewport(0, 0, format.size.x, format.size.y);
        Clear({0.f, 0.f, 0.f, 0.f});
        solids->DrawOpaque(list, stats);
        if (picture.hasSky) {
            sky->Draw(list, overlays, stats);
        }
        DrawSpots(list);
        // Blends over what is already there, so it follows the opaque solids, the sky and the
        // spots.
        solids->DrawSeeThrough(list, stats);
        overlays.Draw(list.flats(), list.view().toClipSpace(), stats);
    }

    /// A first, wider disc just under the ground marks the pixels where ground hides it; the spot shows only there,
    /// and so does not hang over an edge.
    void DrawSpots(const DrawList& list) {
        const auto drawDiscs = [&](float lift, float growth) {
            spots.Clear();
            for (const DrawList::Spot& spot : list.spots()) {
                const float radius = spot.radius * growth;
                spots.SetTransform(spot.toWorld * Compose({0.f, 0.f, -lift}, {}, Vector3{1.f}), 100.f);
                spots.Draw({.rect = {-radius, -radius, 2.f * radius, 2.f * radius},
                            .color = kSpotColor.WithAlpha(lift > 0.f ? spot.opacity : 1e-4f),
                            .radius = radius,
                            .softness = radius * 0.6f});
            }
            overlays.Draw(spots, list.view().toClipSpace(), stats);
        };
        glEnable(GL_STENCIL_TEST);
        glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
        glStencilFunc(GL_ALWAYS, 1, 1);
        // Passes where the disc lies behind what is drawn, and writes 1 there. Ground at the
        // spot's height hides a disc 0.08 below it and is marked; a floor 1 unit lower does not,
        // so the spot is not drawn over it.
        glDepthFunc(GL_GREATER);
        drawDiscs(-kSpotDepth, 2.f);
        glStencilFunc(GL_EQUAL, 1, 1);
        // Also restores the depth test that Paint set, which the passes after this one rely on.
        glDepthFunc(GL_LEQUAL);
        drawDiscs(kSpotLift, 1.f);
        glDisable(GL_STENCIL_TEST);
    }
};

Painter::Painter() : _passes(std::make_unique<Passes>()) {}

// Defined here, where Passes is complete, as the unique_ptr needs in order to delete it.
Painter::~Painter() = default;

void Painter::PaintWindow(const Picture& picture) {
    // Samples can only be merged into a target of their own format.
    GLint alphaBits = 0;
    // The alpha bits are those of the bound framebuffer, so the window's must be bound before
    // asking.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glGetIntegerv(GL_ALPHA_BITS, &alphaBits);
    _passes->Paint(picture, 0, alphaBits > 0 ? GL_RGBA8 : GL_RGB8);
}

void Painter::PaintOffscreen(const Picture& picture) {
    _passes->offscreenSize = picture.size;
    // Only a world drawn straight into it needs depth; otherwise it takes finished samples and flat overlays.
    const bool isWorldDrawnHere = picture.world && picture.quality == PictureQuality::Plain;
    _passes->offscreen.Bind({.size = picture.size, .hasDepth = isWorldDrawnHere});
    _passes->Paint(picture, _passes->offscreen.framebuffer(), GL_RGBA8);
    // Waits until the drawing is done, so that the time it takes falls within this call.
    glFinish();
}

Bitmap Painter::ReadOffscreen() const {
    Bitmap bitmap(_passes->offscreenSize.x, _passes->offscreenSize.y);
    glBindFramebuffer(GL_FRAMEBUFFER, _passes->offscreen.framebuffer());
    glReadPixels(0, 0, bitmap.width(), bitmap.height(), GL_RGBA, GL_UNSIGNED_BYTE, bitmap.data());
    // OpenGL returns the bottom row first.
    bitmap.FlipVertically();
    return bitmap;
}

bool Painter::isSoftware() const {
    return IsSoftware();
}

const DrawStats& Painter::stats() const {
    return _passes->stats;
}

}  // namespace Platform
