#pragma once

#include "game/Scripts/Event/Parrix/ParrixEvents.h"
#include "platform/flow/Flow.h"
#include "platform/scene/Component.h"

namespace Platform {
class Image;
}

namespace Game {

/// Fills the image on its object when the player dashes, and drains it over the cooldown.
class Parrix_UI_SkillButton final : public Platform::Component {
private:
    void OnWake() override;
    void OnDestroy() override;
    void Skill(const Event_Parrix_Skill* message);
    Platform::Flow<> ReduceFillAmountOverTime(float duration);

    Platform::Ref<Platform::Image> _image;
    Platform::FlowHandle _draining;
};

}  // namespace Game
