#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/Pointer.h"

namespace Wendle {
class AudioConfig;
}  // namespace Wendle

namespace Game {

/// Makes a button click as soon as it is touched.
class UIButtonSfx : public Platform::Component, public Platform::IPressHandler {
public:
    static void Describe(Platform::Fields<UIButtonSfx>& fields);

    void OnPointerDown(const Platform::Pointer&) override;

private:
    Platform::Ref<Wendle::AudioConfig> _sfxOverride;  ///< Without one, the common click.
};

}  // namespace Game
