#include "platform/host/private/ScreenComposer.h"

#include "platform/device/Screen.h"
#include "platform/render/Camera.h"
#include "platform/ui/Ui.h"

namespace Platform {
namespace {

/// Behind a veil this thick, a world drawn with fewer pixels looks the same.
constexpr float kHidingCover = 0.7f;

}  // namespace

Painter::Picture ScreenComposer::Compose(PictureQuality quality) {
    const Ref<Camera> camera = Camera::main();
    _overlay.Clear();
    Ui::Draw(_overlay);
    const Vector2 size{Screen::size()};
    if (_overlay.CoverOver({0.f, 0.f, size.x, size.y}) >= kHidingCover) {
        quality = PictureQuality::Coarse;
    }
    return {.size = Screen::size(),
            .world = camera ? &_photographer.Take(camera->ViewOn(Screen::size())) : nullptr,
            .overlay = &_overlay,
            .quality = quality};
}

}  // namespace Platform
