#include "platform/host/private/ScreenComposer.h"

#include "platform/core/Clock.h"
#include "platform/device/Screen.h"
#include "platform/render/Camera.h"
#include "platform/ui/Ui.h"

namespace Platform {
namespace {

/// Behind a veil this thick, a world drawn with fewer pixels looks the same.
constexpr float kHidingCover = 0.7f;
/// Behind one this thick, a world that stands still from one picture to the next looks the same.
constexpr float kStillCover = 0.8f;

}  // namespace

Painter::Picture ScreenComposer::Compose(PictureQuality quality) {
    const Ref<Camera> camera = Camera::main();
    _overlay.Clear();
    Ui::Draw(_overlay);
    const Vector2 size{Screen::size()};
    const float cover = _overlay.CoverOver({0.f, 0.f, size.x, size.y});
    if (cover >= kHidingCover) {
        quality = PictureQuality::Coarse;
    }
    // Only a world drawn coarse for the frame before, or for this one, may stand still.
    const int64_t frame = Clock::frame();
    const bool followsCoarseWorld = _coarseWorldFrame && frame - *_coarseWorldFrame <= 1;
    _coarseWorldFrame = camera && quality == PictureQuality::Coarse ? std::optional(frame) : std::nullopt;
    return {.size = Screen::size(),
            .world = camera ? &_photographer.Take(camera->ViewOn(Screen::size())) : nullptr,
            .overlay = &_overlay,
            .quality = quality,
            .mayReuseWorld = followsCoarseWorld && cover >= kStillCover};
}

}  // namespace Platform
