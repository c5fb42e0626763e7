#pragma once

#include "game/Scripts/Logic/Ads/AdsPlacement.h"
#include "platform/scene/Component.h"

namespace Platform {
class Button;
class Image;
}  // namespace Platform

namespace Game {

/// What the screens at the end of play have in common: they show the player's skin.
class ResultScreen : public Platform::Component {
public:
    static void Describe(Platform::Fields<ResultScreen>& fields);

protected:
    /// An override calls this first.
    void OnStart() override;

    /// Asks for an interstitial, and loads the home scene behind it.
    static void GoHome(AdsPlacement placement);

private:
    Platform::Ref<Platform::Image> _imgCharacter;
};

}  // namespace Game
