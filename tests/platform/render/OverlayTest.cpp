/*
 * Checks how strongly an overlay says it hides a given area, without drawing any pixels. Panels
 * are recorded under the transform and clip in force, and CoverOver then answers with the alpha of
 * a panel that covers the whole area, or 0. Clear must make it forget them.
 */
#include "platform/render/Overlay.h"

#include <gtest/gtest.h>

#include "platform/math/Rotation.h"

namespace Platform {
namespace {

TEST(OverlayCover, OnlyAPlainUprightPanelOverAllOfTheAreaHidesIt) {
    const Rect screen{0.f, 0.f, 100.f, 50.f};
    const Panel veil{.rect = screen, .color = Color{0.f, 0.f, 0.f, 0.8f}};
    // A shaded panel counts with its clearer end, 0.3. The turned one is big enough to cover the
    // screen even at 30 degrees, yet it must count for nothing.
    const struct {
        const char* name;
        Panel panel;
        Matrix transform;
        std::optional<Rect> clip;
        float cover;
    } cases[] = {
        {"plain", veil, Matrix{1.f}, {}, 0.8f},
        {"shaded to clearer",
         {.rect = screen, .color = veil.color, .bottomColor = Color{0.f, 0.f, 0.f, 0.3f}},
         Matrix{1.f},
         {},
         0.3f},
        {"half the size, doubled",
         {.rect = {0.f, 0.f, 50.f, 25.f}, .color = veil.color},
         Compose({}, {}, Vector3{2.f}),
         {},
         0.8f},
        {"too small", {.rect = {1.f, 0.f, 99.f, 50.f}, .color = veil.color}, Matrix{1.f}, {}, 0.f},
        {"round corners", {.rect = screen, .color = veil.color, .radius = 4.f}, Matrix{1.f}, {}, 0.f},
        {"a rim", {.rect = screen, .color = veil.color, .stroke = 2.f}, Matrix{1.f}, {}, 0.f},
        {"partly filled", {.rect = screen, .color = veil.color, .fill = {.amount = 0.5f}}, Matrix{1.f}, {}, 0.f},
        {"clipped", veil, Matrix{1.f}, Rect{0.f, 0.f, 100.f, 40.f}, 0.f},
        {"turned",
         {.rect = {-100.f, -100.f, 300.f, 300.f}, .color = veil.color},
         Compose({}, FromEuler({0.f, 0.f, 30.f}), Vector3{1.f}),
         {},
         0.f},
    };
    for (const auto& each : cases) {
        Overlay overlay;
        // This faint layer is drawn before the transform and clip are set, so it counts in each
        // case: a refused panel leaves 0.1, and an accepted one gives its own alpha, not a sum.
        overlay.Draw({.rect = screen, .color = Color{0.f, 0.f, 0.f, 0.1f}});
        overlay.SetTransform(each.transform);
        if (each.clip) {
            overlay.PushClip(*each.clip);
        }
        overlay.Draw(each.panel);
        EXPECT_FLOAT_EQ(overlay.CoverOver(screen), std::max(each.cover, 0.1f)) << each.name;
    }
}

// The corners of the largest rectangle inside a pill touch its arcs: 10 (1 - 1/sqrt 2) = 2.93 in from each side.
TEST(OverlayCover, ARoundPanelHidesWhatLiesInsideItsArcs) {
    Overlay overlay;
    overlay.Draw({.rect = {0.f, 0.f, 100.f, 20.f}, .color = Color{1.f, 1.f, 1.f}, .radius = 10.f});
    // The corner (3, 3) is 9.9 from the arc's center at (10, 10), within the radius of 10; (2.5,
    // 3) is 10.3 away, so part of that area shows.
    EXPECT_FLOAT_EQ(overlay.CoverOver({3.f, 3.f, 94.f, 14.f}), 1.f);
    EXPECT_FLOAT_EQ(overlay.CoverOver({2.5f, 3.f, 94.f, 14.f}), 0.f);
    EXPECT_FLOAT_EQ(overlay.CoverOver({3.f, 2.5f, 94.f, 14.f}), 0.f);
}

TEST(OverlayCover, IsForgottenWhenCleared) {
    Overlay overlay;
    overlay.Draw({.rect = {0.f, 0.f, 10.f, 10.f}, .color = Color{1.f, 1.f, 1.f}});
    EXPECT_FLOAT_EQ(overlay.CoverOver({2.f, 2.f, 4.f, 4.f}), 1.f);
    overlay.Clear();
    EXPECT_FLOAT_EQ(overlay.CoverOver({2.f, 2.f, 4.f, 4.f}), 0.f);
}

}  // namespace
}  // namespace Platform
