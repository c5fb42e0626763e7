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
    // The world may stand still only where it was drawn coarse for the frame before, or for this one, through the
    // same camera. As the veil lifts, it moves again at once: what changed under a curtain must not show through.
    const int64_t frame = Clock::frame();
    const bool mayStandStill = cover >= kStillCover && _coarseWorld && frame - _coarseWorld->frame <= 1 &&
                               _coarseWorld->camera == camera && cover >= _coarseWorld->cover;
    _coarseWorld =
        camera && quality == PictureQuality::Coarse ? std::optional(CoarseWorld{frame, camera, cover}) : std::nullopt;
    return {.size = Screen::size(),
            .world = camera ? &_photographer.Take(camera->ViewOn(Screen::size())) : nullptr,
            .overlay = &_overlay,
            .quality = quality,
            .mayReuseWorld = mayStandStill};
}

}  // namespace Platform
