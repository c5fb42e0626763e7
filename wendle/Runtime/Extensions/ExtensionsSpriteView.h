/*
 * Changes a view's opacity by writing its colour back with another alpha.
 */
#pragma once

#include "platform/render/SpriteView.h"

namespace Wendle::ExtensionsSpriteView {

inline void SetAlpha(Platform::SpriteView& view, float alpha) {
    view.SetColor(view.color().WithAlpha(alpha));
}

}  // namespace Wendle::ExtensionsSpriteView
