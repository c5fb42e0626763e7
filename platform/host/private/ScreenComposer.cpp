#include "platform/host/private/ScreenComposer.h"

#include "platform/device/Screen.h"
#include "platform/render/Camera.h"
#include "platform/ui/Ui.h"

namespace Platform {

Painter::Picture ScreenComposer::Compose(PictureQuality quality) {
    const Ref<Camera> camera = Camera::main();
    _overlay.Clear();
    Ui::Draw(_overlay);
    return {.size = Screen::size(),
            .world = camera ? &_photographer.Take(camera->ViewOn(Screen::size())) : nullptr,
            .overlay = &_overlay,
            .quality = quality};
}

}  // namespace Platform
