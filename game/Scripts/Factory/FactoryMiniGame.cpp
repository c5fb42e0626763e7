#include "game/Scripts/Factory/FactoryMiniGame.h"

#include "platform/fields/Fields.h"

namespace Game {

using namespace Platform;

const Registration<FactoryMiniGame> kRegistration;

void FactoryMiniGame::Describe(Fields<FactoryMiniGame>& fields) {
    fields.Add("_configs", &FactoryMiniGame::_configs);
}

}  // namespace Game
