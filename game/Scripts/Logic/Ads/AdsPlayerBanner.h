#pragma once

#include "platform/scene/Component.h"

namespace Game {

/// Says whether its scene wants the banner. The banner outlives scenes, so one that must not have it needs this too.
class AdsPlayerBanner final : public Platform::Component {
public:
    static void Describe(Platform::Fields<AdsPlayerBanner>& fields);

private:
    void OnWake() override;
    void OnStart() override { UpdateBanner(); }
    void OnDestroy() override;
    void UpdateBanner();

    bool _isShow = true;
};

}  // namespace Game
