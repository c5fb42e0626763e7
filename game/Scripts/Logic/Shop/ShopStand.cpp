/*
 * On wake, looks up the pad component among its children and subscribes to its confirm event. The
 * pad must sit in this object's hierarchy, because the result is used at once.
 */
#include "game/Scripts/Logic/Shop/ShopStand.h"

#include "game/Scripts/Logic/Shop/ShopStandPurchase.h"
#include "platform/fields/Fields.h"
#include "platform/scene/Transform.h"

namespace Game {

const Platform::Registration<ShopStand> kRegistration;

void ShopStand::Describe(Platform::Fields<ShopStand>& fields) {
    fields.Add("_itemRoot", &ShopStand::_itemRoot);
}

void ShopStand::OnWake() {
    _purchase = GetComponentInChildren<ShopStandPurchase>();
    _purchase->eventConfirm.Add(this, &ShopStand::Purchase_EventConfirm);
}

}  // namespace Game
