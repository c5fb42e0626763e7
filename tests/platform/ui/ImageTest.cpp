/*
 * Draws small scenes to an offscreen display and checks the outcome through pixels or through
 * LastPicture. The first test shows how a picture fills its frame; the other two show how an image
 * over the whole canvas, used as a veil, decides whether the world behind it is drawn coarsely or
 * left standing from an earlier frame. Canvases made in a loop are destroyed at once, since the
 * next draw would show them as well.
 */
#include <fmt/core.h>

#include "platform/core/Paths.h"
#include "platform/host/OffscreenDisplay.h"
#include "platform/render/Bitmap.h"
#include "platform/render/Painter.h"
#include "platform/scene/SceneObject.h"
#include "platform/storage/Files.h"
#include "platform/ui/Image.h"
#include "tests/support/EngineTest.h"

namespace Platform {
namespace {

using Images = Testing::EngineTest;

TEST_F(Images, APictureIsStretchedSlicedOrKeptInShape) {
    // A square whose left quarter is red, shown four times as wide as it is high.
    Paths::current().assets = dataFolder;
    Files::Write(dataFolder + "/Flag.svg", R"(<svg width="40" height="40">
        <rect width="40" height="40" fill="#0F0"/><rect width="10" height="40" fill="#F00"/></svg>)");
    // The red bounds are pixels from the left of the 400 by 100 image. Stretched, a quarter is
    // 100. Inside, a square of 100 starts at 150 and is red for 25. Sliced, the 10 red columns lie
    // within the border of 12 and are drawn at double size, giving 20.
    const struct {
        const char* fields;
        int redFrom;
        int redTo;
    } cases[] = {
        {"_sprite: Flag.svg, _fit: Stretch", 0, 100},
        {"_sprite: Flag.svg, _fit: Inside", 150, 175},
        {"_sprite: {use: Flag.svg, _border: 12}, _borderScale: 2", 0, 20},
    };
    OffscreenDisplay display;
    for (const auto& row : cases) {
        const Ref<SceneObject> canvas =
            Spawn(fmt::format("{{UiRect: {{_anchors: Fill}}, Canvas: {{}}, children: [{{UiRect: {{_size: [400, 100]}}, "
                              "Image: {{{}}}}}]}}",
                              row.fields));
        display.Draw();
        const Bitmap picture = display.Read();
        const auto at = [&](int x) { return picture.At(picture.width() / 2 - 200 + x, picture.height() / 2); };
        const Bitmap::Pixel red{255, 0, 0, 255};
        const Bitmap::Pixel green{0, 255, 0, 255};
        // Samples keep 8 pixels off the edges, where colours may blend; for a redFrom of 0 this
        // one lies outside the image.
        EXPECT_NE(at(row.redFrom - 8), red) << row.fields;
        EXPECT_EQ(at(row.redFrom + 8), red) << row.fields;
        EXPECT_EQ(at(row.redTo - 8), red) << row.fields;
        EXPECT_EQ(at(row.redTo + 8), green) << row.fields;
        DestroyImmediate(canvas);
    }
}

TEST_F(Images, TheWorldBehindAThickVeilIsDrawnWithFewerPixels) {
    Spawn("{Camera: {}}");
    // B8 is 184 of 255, thick enough for a coarse world, and 80 is about half. An opaque veil with
    // rounded corners still leaves the world bare at the corners.
    const struct {
        const char* veil;
        PictureQuality quality;
    } cases[] = {
        {"_color: \"#000000B8\"", PictureQuality::Coarse},
        {"_color: \"#00000080\"", PictureQuality::Smooth},
        {"_color: \"#000000FF\", _radius: 8", PictureQuality::Smooth},
    };
    OffscreenDisplay display;
    for (const auto& row : cases) {
        const Ref<SceneObject> canvas =
            Spawn(fmt::format("{{UiRect: {{_anchors: Fill}}, Canvas: {{}}, Image: {{{}}}}}", row.veil));
        display.Draw(PictureQuality::Smooth);
        EXPECT_EQ(LastPicture::current().quality, row.quality) << row.veil;
        DestroyImmediate(canvas);
    }
}

TEST_F(Images, TheWorldBehindAThickerVeilStandsStillUntilTheVeilLiftsOrTheViewChanges) {
    Ref<SceneObject> camera = Spawn("{Camera: {}}");
    const Ref<SceneObject> box = Spawn("{at: [0, 0, 6], scale: 3, MeshRenderer: {_color: \"#FF3030\"}}");
    const Ref<SceneObject> veil = Spawn("{UiRect: {_anchors: Fill}, Canvas: {}, Image: {}}");
    OffscreenDisplay display;
    const auto setVeil = [&](float alpha) { veil->GetComponent<Image>()->SetColor(Color{0.f, 0.f, 0.f, alpha}); };
    const auto showsBox = [&] {
        RunFrames();
        display.Draw(PictureQuality::Plain);
        const Bitmap picture = display.Read();
        const Bitmap::Pixel middle = picture.At(picture.width() / 2, picture.height() / 2);
        // Little light comes through a thick veil, so the box is told by red above blue, not by
        // brightness.
        return middle.r > middle.b + 4;
    };
    // Each case draws the box behind a veil that thickens from thin to thick, moves the box out of sight, and tells
    // whether the next frame still shows it.
    const auto standsStill = [&](const std::function<void()>& change) {
        box->transform()->SetPosition({0.f, 0.f, 6.f});
        setVeil(0.75f);
        EXPECT_TRUE(showsBox());
        setVeil(0.85f);
        EXPECT_TRUE(showsBox());
        // The box is now out of sight, so a frame that shows it must have reused the earlier
        // picture.
        box->transform()->SetPosition({20.f, 0.f, 6.f});
        change();
        return showsBox();
    };

    EXPECT_TRUE(standsStill([] {}));
    EXPECT_TRUE(standsStill([&] { setVeil(0.9f); })) << "a thickening veil";
    // A hundredth less than 0.85 is enough to have the world drawn anew.
    EXPECT_FALSE(standsStill([&] { setVeil(0.84f); })) << "a lifting veil";
    EXPECT_FALSE(standsStill([&] {
        DestroyImmediate(camera);
        camera = Spawn("{Camera: {}}");
    })) << "another camera";
    EXPECT_FALSE(standsStill([&] { RunFrames(); })) << "a frame without a picture in between";
    EXPECT_FALSE(standsStill([&] { setVeil(0.75f); })) << "a thinner veil";
    // At 0.75 the world is drawn again, still with fewer pixels.
    EXPECT_EQ(LastPicture::current().quality, PictureQuality::Coarse);
}

}  // namespace
}  // namespace Platform
