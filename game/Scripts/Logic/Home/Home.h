#pragma once

#include "platform/assets/AssetRef.h"

namespace Game {

/// Counts visits to the home screen, and asks for a rating now and then.
class Home final : public Platform::Component {
public:
    static void Describe(Platform::Fields<Home>& fields);

    /// From the second visit on, three times at most, and never after a good rating.
    void CheckShowRating();

private:
    void OnStart() override;

    Platform::AssetRef _ratingView;
};

}  // namespace Game
