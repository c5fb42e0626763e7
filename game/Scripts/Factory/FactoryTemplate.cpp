/*
 * Registers the asset that holds the templates made from code, and binds the ads break popup, the
 * game init and the notification text to keys.
 */
#include "game/Scripts/Factory/FactoryTemplate.h"

#include "platform/fields/Fields.h"

namespace Game {

using namespace Platform;

const Registration<FactoryTemplate> kRegistration;

void FactoryTemplate::Describe(Fields<FactoryTemplate>& fields) {
    fields.Add("_adsBreakPopup", &FactoryTemplate::_adsBreakPopup);
    fields.Add("_gameInit", &FactoryTemplate::_gameInit);
    fields.Add("_uiNotificationText", &FactoryTemplate::_uiNotificationText);
}

}  // namespace Game
