#pragma once

#include "platform/scene/Component.h"

namespace Game {

class ShopStandPurchase;

/// A display in a level with a pad in front of it. A full pad grants nothing.
class ShopStand final : public Platform::Component {
public:
    static void Describe(Platform::Fields<ShopStand>& fields);

private:
    void OnWake() override;
    void Purchase_EventConfirm() {}

    Platform::Ref<Platform::Transform> _itemRoot;

    Platform::Ref<ShopStandPurchase> _purchase;
};

}  // namespace Game
