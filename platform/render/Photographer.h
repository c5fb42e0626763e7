#pragma once

#include "platform/render/DrawList.h"

namespace Platform {

class Renderer;

/// Asks every renderer in the world what a viewpoint sees of it. It changes nothing in the world.
class Photographer {
public:
    /// The list lasts until the next call.
    const DrawList& Take(const Viewpoint& view);

private:
    DrawList _list;
    std::vector<std::pair<float, const Renderer*>> _flats;  ///< By distance from the eye.
};

}  // namespace Platform
