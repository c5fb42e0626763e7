/*
 * Draws overlays and small scenes into an offscreen display, reads the picture back and checks the
 * colors of pixels, and in some tests the counts of draw calls or triangles. Overlay tests go
 * through Draw; the others spawn a scene with a camera and go through DrawWorld. Both replace the
 * one stored picture, so a pixel or count needed for comparison has to be saved before drawing
 * again.
 */
#include "platform/render/Painter.h"

#include "platform/assets/Assets.h"
#include "platform/core/Random.h"
#include "platform/device/Screen.h"
#include "platform/host/OffscreenDisplay.h"
#include "platform/render/Camera.h"
#include "platform/render/Font.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Overlay.h"
#include "platform/render/Sprite.h"
#include "platform/render/TextLayout.h"
#include "tests/support/EngineTest.h"

namespace Platform {
namespace {

constexpr int kSide = 200;
constexpr Color kRed{1.f, 0.f, 0.f};
constexpr Color kGreen{0.f, 1.f, 0.f};

/// Looks at real pixels, counted from the bottom left.
class PainterTest : public Testing::EngineTest {
protected:
    // At turns rows over with kSide, so the screen must have just that height.
    PainterTest() { Screen::SetSize({kSide, kSide}); }

    void Draw(const Overlay& overlay) {
        display.Draw({.size = Screen::size(), .overlay = &overlay});
        picture = display.Read();
    }

    void DrawWorld(PictureQuality quality = PictureQuality::Smooth) {
        display.Draw(quality);
        picture = display.Read();
    }

    // The bitmap's first row is the top one, so y = 0 reads row 199.
    Bitmap::Pixel At(int x, int y) const { return picture.At(x, kSide - 1 - y); }

    // Finds the pixel through the main camera, so the scene needs one and the point must be in
    // view. The result is whatever is drawn there, which may be something nearer than the point.
    Bitmap::Pixel Showing(const Vector3& point) const {
        const Vector3Int pixel{Camera::main()->WorldToScreenPoint(point)};
        return At(pixel.x, pixel.y);
    }

    // The bounds leave room for shading and smoothed edges, while white or an even mix of red and
    // green passes neither test.
    static bool IsRed(Bitmap::Pixel pixel) { return pixel.r > 150 && pixel.g < 70; }
    static bool IsGreen(Bitmap::Pixel pixel) { return pixel.g > 150 && pixel.r < 70; }

    OffscreenDisplay display;
    Bitmap picture;
};

TEST_F(PainterTest, PanelsAreRoundedFilledAndClipped) {
    const Rect all{0.f, 0.f, kSide, kSide};
    // Each case gives a pixel inside and one outside, close to an edge. A corner of radius 50 has
    // its center at (50, 50): (20, 20) is 42 away, (10, 10) is 57. Radial fills start at the top
    // and go clockwise unless reversed, so an eighth ends at 45 degrees, with (140, 150) at 39 and
    // (150, 140) at 51.
    const struct {
        const char* name;
        Panel panel;
        Rect clip;
        Vector2Int inside;
        Vector2Int outside;
    } cases[] = {
        {"corner", {.radius = 50.f}, all, {20, 20}, {10, 10}},
        {"ring", {.radius = 100.f, .stroke = 20.f}, all, {10, 100}, {30, 100}},
        {"from the left", {.fill = {.amount = 0.25f}}, all, {48, 100}, {52, 100}},
        {"from the top", {.fill = {Fill::Method::Vertical, 0.25f, true}}, all, {100, 152}, {100, 148}},
        {"an eighth", {.fill = {Fill::Method::Radial, 0.125f}}, all, {140, 150}, {150, 140}},
        {"seven eighths", {.fill = {Fill::Method::Radial, 0.875f}}, all, {50, 140}, {60, 150}},
        {"anticlockwise", {.fill = {Fill::Method::Radial, 0.625f, true}}, all, {140, 50}, {150, 60}},
        {"clip", {}, {20.f, 30.f, 50.f, 50.f}, {21, 79}, {21, 81}},
    };
    for (auto each : cases) {
        each.panel.rect = all;
        each.panel.color = kRed;
        Overlay overlay;
        overlay.PushClip(each.clip);
        overlay.Draw(each.panel);
        Draw(overlay);
        EXPECT_TRUE(IsRed(At(each.inside.x, each.inside.y))) << each.name;
        EXPECT_FALSE(IsRed(At(each.outside.x, each.outside.y))) << each.name;
    }
}

TEST_F(PainterTest, OutlinedTextAndUprightPicturesShareOneCall) {
    // Only the upper half is painted, so a picture drawn upside down would fail the checks just
    // above and below its middle at y = 20.
    const Sprite sprite(
        Texture::FromSvg(R"(<svg width="8" height="8"><rect width="8" height="4" fill="#F00"/></svg>)"));
    TextLayout layout;
    layout.Set("I", {.size = 100.f});
    Overlay overlay;
    overlay.Draw({.rect = {0.f, 0.f, 40.f, 40.f}, .sprite = &sprite});
    overlay.DrawText(layout, {100.f, 100.f}, {.color = kGreen, .outlineColor = kRed, .outlineWidth = 10.f});
    Draw(overlay);

    // A letter's quad reaches past its ink by kReach times the size, so that is taken off to find
    // the stem's edge. The outline is 10 wide: 5 out lies on it and 13 out lies past it, even with
    // the fraction cut off by the cast.
    const int stemEdge = 100 + static_cast<int>(layout.letters()[0].quad.max().x - Font::kReach * 100.f);
    EXPECT_TRUE(IsGreen(At(100, 100)));
    EXPECT_TRUE(IsRed(At(stemEdge + 5, 100)));
    EXPECT_FALSE(IsRed(At(stemEdge + 13, 100)));
    EXPECT_TRUE(IsRed(At(20, 22)));
    EXPECT_FALSE(IsRed(At(20, 18)));
    EXPECT_EQ(display.stats().drawCalls, 1);
}

TEST_F(PainterTest, ShapesAndPicturesStayInOrderWhereTheyOverlapAndShareCallsElsewhere) {
    const Sprite green(Texture::FromSvg(R"(<svg width="4" height="4"><rect width="4" height="4" fill="#0F0"/></svg>)"));
    Overlay overlay;
    // A red shape, a green picture over its right half, and a red shape over the picture's right half.
    overlay.Draw({.rect = {0.f, 0.f, 40.f, 40.f}, .color = kRed});
    overlay.Draw({.rect = {20.f, 0.f, 40.f, 40.f}, .color = Color{1.f, 1.f, 1.f}, .sprite = &green});
    overlay.Draw({.rect = {40.f, 0.f, 40.f, 40.f}, .color = kRed});
    // Far from them, pictures and shapes take turns without touching: they add no call.
    for (int index = 0; index < 4; ++index) {
        const float x = 50.f * static_cast<float>(index);
        overlay.Draw({.rect = {x, 100.f, 20.f, 20.f}, .color = Color{1.f, 1.f, 1.f}, .sprite = &green});
        overlay.Draw({.rect = {x + 25.f, 100.f, 20.f, 20.f}, .color = kRed});
    }
    Draw(overlay);

    EXPECT_TRUE(IsRed(At(10, 20)));
    EXPECT_TRUE(IsGreen(At(30, 20)));
    EXPECT_TRUE(IsRed(At(50, 20)));
    EXPECT_TRUE(IsRed(At(75, 20)));
    for (int index = 0; index < 4; ++index) {
        EXPECT_TRUE(IsGreen(At(50 * index + 10, 110))) << index;
        EXPECT_TRUE(IsRed(At(50 * index + 35, 110))) << index;
    }
    // The overlap needs shape, picture, shape in that order, which is three calls, and the eight
    // later panels must join those. A new call at each change of kind would make 11.
    EXPECT_EQ(display.stats().drawCalls, 3);
}

TEST_F(PainterTest, MorePicturesThanTheAtlasHoldsAreAllDrawn) {
    std::vector<std::unique_ptr<Sprite>> sprites;
    Overlay overlay;
    for (int index = 0; index < 6; ++index) {
        const Bitmap::Pixel shade{static_cast<uint8_t>(40 * index), 0, 0, 255};
        // Each sprite has its own allocation, so the address put in the panel stays good while the
        // vector grows, until the draw after the loop. The shade is captured by value, so the
        // function can still run once the loop's variable is gone.
        sprites.push_back(std::make_unique<Sprite>(std::make_unique<Texture>(1000, 1000, 0, 0, [shade](int) {
            Bitmap bitmap(1000, 1000);
            std::fill_n(bitmap.data(), 1000 * 1000, shade);
            return bitmap;
        })));
        overlay.Draw({.rect = {20.f * static_cast<float>(index), 0.f, 20.f, 20.f}, .sprite = sprites.back().get()});
    }
    Draw(overlay);
    for (int index = 0; index < 6; ++index) {
        EXPECT_EQ(At(20 * index + 10, 10).r, 40 * index);
    }
}

TEST_F(PainterTest, NearerSolidsHideFurtherOnesAtEveryQuality) {
    // Seen from the origin, the red sphere stands before the green box, which spans 0 to 4 in x
    // and y. The negative scale mirrors the box, and its front must show all the same. The torus
    // is behind the camera.
    Spawn(R"(
        children:
          - {Camera: {}}
          - {at: [1, 1, 5], MeshRenderer: {_shape: Sphere, _color: "#FF0000"}}
          - {at: [2, 2, 10], scale: [-4, 4, 1], MeshRenderer: {_color: "#00FF00"}}
          - {at: [0, 0, -10], MeshRenderer: {_shape: Torus, _castsShadow: false}})");
    const Ref<MeshRenderer> fan =
        Spawn(R"({at: [-2, -2, 5], MeshRenderer: {_color: "#FF0000"}})")->GetComponent<MeshRenderer>();
    // The triangle fills half of a unit square: (0.3, 0.3) is on it and (0.8, 0.8) is not, so the
    // sky must show there.
    fan->SetMesh(std::make_shared<Mesh>(Mesh{.vertices = {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}}, .triangles = {0, 1, 2}}));
    for (const PictureQuality quality : {PictureQuality::Coarse, PictureQuality::Plain, PictureQuality::Smooth}) {
        DrawWorld(quality);
        EXPECT_TRUE(IsRed(Showing({1.f, 1.f, 5.f})));
        EXPECT_TRUE(IsGreen(Showing({0.5f, 3.5f, 9.5f})));
        EXPECT_TRUE(IsRed(Showing({-1.7f, -1.7f, 5.f})));
        EXPECT_GT(Showing({-1.2f, -1.2f, 5.f}).b, 200) << "sky";
    }
}

TEST_F(PainterTest, ShadowsFallAwayFromTheSunAndASpotStopsAtTheEdge) {
    Spawn(R"(
        children:
          - {at: [0, 12, 0], rotate: [90, 0, 0], Camera: {}, Environment: {_layers: [{sunAngles: [45, 90], cloudColor: "#00000000"}]}}
          - {at: [0, -0.5, 0], scale: [10, 1, 10], MeshRenderer: {}, BoxCollider: {}}
          - {at: [-3, 3, 0], MeshRenderer: {}})");
    // Inactive at first, so that the same pixels can be read without it. It reaches from 3.7 to
    // 6.1 in x, while the floor ends at 5: past that edge nothing may change.
    const Ref<SceneObject> spot = Spawn("{at: [4.9, 1, 3], active: false, GroundSpot: {_radius: 1.2}}");
    DrawWorld();
    const Bitmap::Pixel lit = Showing({4.6f, 0.f, 3.f});
    const Bitmap::Pixel beyondTheEdge = Showing({5.3f, 0.f, 3.f});
    // With the sun at 45 degrees, the box 3 up at x = -3 throws its shadow 3 to the side, onto the
    // origin.
    EXPECT_LT(Showing({0.f, 0.f, 0.f}).r, lit.r - 40);

    spot->SetActive(true);
    DrawWorld();
    EXPECT_LT(Showing({4.6f, 0.f, 3.f}).r, lit.r - 40);
    EXPECT_EQ(Showing({5.3f, 0.f, 3.f}), beyondTheEdge);
}

TEST_F(PainterTest, EveryPatternShowsBesideTheOthers) {
    Spawn(R"(
        children:
          - {Camera: {}, Environment: {_layers: [{cloudColor: "#00000000"}]}}
          - {at: [0, 0, 6], scale: [6, 6, 1], MeshRenderer: {_bevel: 0}})");
    const Ref<MeshRenderer> wall =
        Spawn("{at: [0, 0, 5], scale: [2, 2, 1], MeshRenderer: {_bevel: 0}}")->GetComponent<MeshRenderer>();
    // The plain wall behind shares the call with each patterned one in front.
    std::unique_ptr<Material> material;
    for (const Pattern pattern : {Pattern::Checker, Pattern::Stripes, Pattern::Dots, Pattern::Chevrons, Pattern::Bands,
                                  Pattern::Bricks, Pattern::Windows, Pattern::Swirls}) {
        material = Assets::Copy(*Assets::Load<Material>("Materials/Ground"));
        material->color = kRed;
        material->pattern = pattern;
        material->patternColor = kGreen;
        material->patternSize = 0.25f;
        wall->SetMaterial(material.get());
        DrawWorld(PictureQuality::Plain);
        int red = 0;
        int green = 0;
        // Where a stripe or a dot falls differs by pattern, so both colors are counted over 40 by
        // 40 pixels, and each must take more than 100 of the 1600.
        for (int x = kSide / 2 - 20; x < kSide / 2 + 20; ++x) {
            for (int y = kSide / 2 - 20; y < kSide / 2 + 20; ++y) {
                red += IsRed(At(x, y));
                green += IsGreen(At(x, y));
            }
        }
        EXPECT_GT(red, 100) << static_cast<int>(pattern);
        EXPECT_GT(green, 100) << static_cast<int>(pattern);
    }
}

TEST_F(PainterTest, OnlyShadowsThatFallInSightAreDrawn) {
    Spawn(R"(
        children:
          - {at: [0, 12, 0], rotate: [90, 0, 0], Camera: {}, Environment: {_layers: [{sunAngles: [45, 90], cloudColor: "#00000000"}]}}
          - {at: [0, -0.5, 0], scale: [10, 1, 10], MeshRenderer: {}})");
    DrawWorld();
    const Bitmap::Pixel lit = Showing({0.f, 0.f, 0.f});
    const int triangles = display.stats().triangles;

    // Out of the picture, but its shadow falls in the middle of it.
    const Ref<SceneObject> aside = Spawn("{at: [-10, 10, 0], MeshRenderer: {}}");
    DrawWorld();
    EXPECT_LT(Showing({0.f, 0.f, 0.f}).r, lit.r - 40);

    // Its shadow falls further out still.
    aside->transform()->SetPosition({10.f, 10.f, 0.f});
    DrawWorld();
    EXPECT_EQ(Showing({0.f, 0.f, 0.f}), lit);
    // From x = 10 the shadow lands at 20, past the floor's end at 5. The count is back to that of
    // the bare scene, so the box isn't drawn for its shadow either.
    EXPECT_EQ(display.stats().triangles, triangles);
}

TEST_F(PainterTest, ManySolidsShareACallAndThoseOutOfSightCostNothing) {
    Spawn(
        "{Camera: {}, children: [{repeat: 100, at: [= $i / 10 - 5, 0, 20], MeshRenderer: {_bevel: 0, _color: [= $i / "
        "100, 0, 0, 1]}}]}");
    DrawWorld();
    const DrawStats inSight = display.stats();
    // The hundred boxes differ in color, so a difference in color must not split a call.
    EXPECT_LE(inSight.drawCalls, 4);

    Spawn("children: [{repeat: 100, at: [$i, 0, -200], MeshRenderer: {_shape: Sphere}}]");
    DrawWorld();
    EXPECT_EQ(display.stats().triangles, inSight.triangles);
}

TEST_F(PainterTest, AnEffectShowsWithoutUsingTheGamesRandomnessAndEndsItself) {
    Spawn("Camera: {}");
    Random::SetSeed(5);
    const float next = Random::Value();
    // The seed is set again after a look at its first value. Had the effect drawn even one number,
    // the later Random::Value() would be further along and differ.
    Random::SetSeed(5);
    const Ref<SceneObject> effect = Spawn(R"(
        at: [0, 0, 5]
        ParticleEffect: {_emitters: [{colors: ["#FF0000"], size: 1, speed: 0.1, life: [0.5, 1]}]})");
    RunSeconds(0.2);
    DrawWorld();
    EXPECT_TRUE(IsRed(At(kSide / 2, kSide / 2)));
    EXPECT_EQ(Random::Value(), next);

    // This makes 0.9 seconds in all, short of the longest life of 1. The next 0.2 go past it, and
    // the Ref turns false once the object is destroyed.
    RunSeconds(0.7);
    EXPECT_TRUE(effect);
    RunSeconds(0.2);
    EXPECT_FALSE(effect);
}

}  // namespace
}  // namespace Platform
