/*
 * Fills the home screen's catalogue from the factory's list of modes, creating a tile under
 * _itemRoot for each and handing it its config.
 */
#include "game/Scripts/Logic/Home/MiniGameSelection.h"

#include "game/Scripts/Data/MiniGameStatic.h"
#include "game/Scripts/Factory/FactoryMiniGame.h"
#include "game/Scripts/Logic/Home/MiniGameSelectionItem.h"
#include "platform/fields/Fields.h"
#include "wendle/Runtime/Extensions/ExtensionsSceneObject.h"

namespace Game {

using namespace Platform;
using namespace Wendle;

const Registration<MiniGameSelection> kRegistration;

void MiniGameSelection::Describe(Fields<MiniGameSelection>& fields) {
    fields.Add("_itemRoot", &MiniGameSelection::_itemRoot);
    fields.Add("_itemTemplate", &MiniGameSelection::_itemTemplate);
}

void MiniGameSelection::OnStart() {
    // Being back in the catalogue means that no mode is chosen; the tile that is pressed sets the
    // next one.
    MiniGameStatic::SetCurrent(nullptr);
    for (const Ref<MiniGameConfig>& config : FactoryMiniGame::configs()) {
        ExtensionsSceneObject::Create<MiniGameSelectionItem>(_itemTemplate, _itemRoot, false)->Construct(config);
    }
}

}  // namespace Game
