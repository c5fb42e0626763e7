/*
 * Fills one draw list in two passes: solids as they come, then flats by distance. The list must
 * begin before anything is drawn into it or asked of its visibility.
 */
#include "platform/render/Photographer.h"

#include <algorithm>

#include "platform/core/Clock.h"
#include "platform/render/Environment.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Transform.h"

namespace Platform {

const DrawList& Photographer::Take(const Viewpoint& view) {
    _list.Begin(view, Environment::At(view.position().y), Clock::time());
    _flats.clear();
    for (const Renderer* renderer : Renderer::all()) {
        // Held back, since their order is known only once all have been met.
        if (renderer->isFlat()) {
            _flats.emplace_back(Distance(renderer->transform()->position(), view.position()), renderer);
        } else {
            renderer->Draw(_list);
        }
    }
    std::ranges::sort(_flats, std::greater{}, [](const auto& flat) { return flat.first; });
    for (const auto& [distance, renderer] : _flats) {
        // Flats too far off to be visible are skipped.
        if (_list.Visibility(distance) > 0.f) {
            renderer->Draw(_list);
        }
    }
    _list.Finish();
    return _list;
}

}  // namespace Platform
