#pragma once

#include "platform/assets/Asset.h"
#include "platform/render/Surface.h"

namespace Platform {

template <class T>
class Fields;

/// A surface that renderers share. Its file lists the members of `Surface`:
///
///     {type: Material, color: "#F0383B", pattern: Stripes, glow: 0.6}
///
/// To change one for a single renderer, give that renderer an `Assets::Copy` and keep the copy while it is in use.
class Material : public Asset, public Surface {
public:
    static void Describe(Fields<Material>& fields);
};

}  // namespace Platform
