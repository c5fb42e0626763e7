/*
 * Registers the dance floor's palette asset and binds its list of colours, whose entries are
 * described by ColorBlock_ColorConfig.
 */
#include "game/Scripts/Factory/FactoryColorBlock.h"

#include "platform/fields/Fields.h"

namespace Game {

using namespace Platform;

const Registration<FactoryColorBlock> kRegistration;

void FactoryColorBlock::Describe(Fields<FactoryColorBlock>& fields) {
    fields.Add("_colorConfigs", &FactoryColorBlock::_colorConfigs);
}

}  // namespace Game
