// One whole picture at 1280 x 720, from gathering the renderers to the last pixel: 1,000 shadowed boxes that are all in
// sight, under a screen full of cards and outlined labels.

#include <benchmark/benchmark.h>

#include "platform/assets/Assets.h"
#include "platform/assets/Template.h"
#include "platform/engine/Engine.h"
#include "platform/host/OffscreenDisplay.h"
#include "platform/storage/TemporaryFolder.h"

namespace {

using namespace Platform;

// The boxes stand in 40 rows of 25: for $i = 999, x is 24 * 1.4 - 17 = 16.6 and z is 39 * 1.1 - 8
// = 34.9. The 24 cards make 4 rows of 6, centred by their offsets, with x running from -525 to
// 525. A change to a repeat count needs new offsets too.
constexpr const char* kScene = R"(
children:
  - {at: [0, 16, -22], rotate: [36, 0, 0], Camera: {}}
  - {at: [0, -0.5, 10], scale: [70, 1, 70], MeshRenderer: {_material: Materials/Ground, _color: "#9BE08A"}}
  - repeat: 1000
    at: [= $i % 25 * 1.4 - 17, = 0.5 + $i % 7 * 0.3, = floor($i / 25) * 1.1 - 8]
    rotate: = $i * 13
    scale: 0.8
    MeshRenderer: {_material: Materials/Ground, _color: [= $i % 3 / 3 + 0.3, 0.6, = $i % 5 / 5, 1]}
  - UiRect: {_anchors: Fill}
    Canvas: {}
    children:
      - repeat: 24
        at: [= $i % 6 * 210 - 525, = floor($i / 6) * 175 - 262]
        UiRect: {_size: [190, 155]}
        Image: {_color: "#3D8BFFC0", _radius: 24}
        children: [{UiRect: {_anchors: Fill}, Label: {_text: "Stage 10\nProgress: 34%", _fontSize: 26}}]
)";

// The library may call this several times while it looks for an iteration count, so the setup is
// built anew on each call and stays out of the timing.
void DrawBoxesAndUi(benchmark::State& state, PictureQuality quality) {
    const TemporaryFolder saves;
    // Declared after the folder, so that the engine is destroyed before the folder it saves into.
    Engine engine({.assets = SOURCE_DIR "/assets", .persistentData = saves.path(), .virtualClock = 0});
    Assets::AddText("Boxes", kScene);
    Instantiate(Assets::Load<Template>("Boxes"));
    // The world advances only here, so each timed picture shows the same moment.
    engine.Frame(1. / 60.);
    OffscreenDisplay display;
    display.Draw(quality);  // The first picture also compiles the shaders.
    for ([[maybe_unused]] auto iteration : state) {
        display.Draw(quality);
    }
    state.counters["drawCalls"] = display.stats().drawCalls;
    state.counters["triangles"] = display.stats().triangles;
}

// The case name is left empty because Name() replaces the whole name. Real time also counts
// waiting, which CPU time would leave out.
BENCHMARK_CAPTURE(DrawBoxesAndUi, , PictureQuality::Plain)
    ->Name("Render/BoxesAndUi")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(DrawBoxesAndUi, , PictureQuality::Smooth)
    ->Name("Render/BoxesAndUi/Smooth")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
