#pragma once

#include "platform/assets/Template.h"

namespace Game {

/// Builds the catalogue: one tile for each mode.
class MiniGameSelection final : public Platform::Component {
public:
    static void Describe(Platform::Fields<MiniGameSelection>& fields);

private:
    void OnStart() override;

    Platform::Ref<Platform::Transform> _itemRoot;
    Platform::Ref<Platform::Template> _itemTemplate;
};

}  // namespace Game
