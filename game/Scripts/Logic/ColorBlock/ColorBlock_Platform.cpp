/*
 * Gives a tile the look of its colour and lets it answer the bus on its own.
 * `ColorBlock_PlatformManager` assigns the colour through `Construct`, and the hide message names
 * the one colour that stays. A tile of another colour deactivates itself until the restore message
 * arrives.
 */
#include "game/Scripts/Logic/ColorBlock/ColorBlock_Platform.h"

#include "game/Scripts/Event/ColorBlock/ColorBlock_Events.h"
#include "game/Scripts/Factory/ColorBlock_ColorConfig.h"
#include "platform/fields/Fields.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SpriteView.h"
#include "wendle/Runtime/Patterns/EventBus/StaticBus.h"

namespace Game {

using namespace Platform;
using namespace Wendle;

const Registration<ColorBlock_Platform> kRegistration;

void ColorBlock_Platform::Construct(const ColorBlock_ColorConfig* config) {
    _colorConfig = config;
    _meshRenderer->SetMaterial(config->material());
    _symbolView->SetSprite(config->symbol());
}

void ColorBlock_Platform::OnWake() {
    // Looked up here because `Construct` uses both, so a tile must have woken before it is
    // coloured.
    _meshRenderer = GetComponentInChildren<MeshRenderer>();
    _symbolView = GetComponentInChildren<SpriteView>();
    StaticBus<Event_ColorBlock_PlatformHide>::Subscribe(this, &ColorBlock_Platform::StaticBus_PlatformHide);
    // Bound to waking and destruction, not to being active: a hidden tile has to stay subscribed,
    // or it could not hear the message that brings it back.
    StaticBus<Event_ColorBlock_PlatformRestore>::Subscribe(this, &ColorBlock_Platform::StaticBus_PlatformRestore);
}

void ColorBlock_Platform::OnDestroy() {
    StaticBus<Event_ColorBlock_PlatformHide>::Unsubscribe(this, &ColorBlock_Platform::StaticBus_PlatformHide);
    StaticBus<Event_ColorBlock_PlatformRestore>::Unsubscribe(this, &ColorBlock_Platform::StaticBus_PlatformRestore);
}

void ColorBlock_Platform::StaticBus_PlatformHide(const Event_ColorBlock_PlatformHide* message) {
    // Colours are compared by address, so the message must carry a pointer to the same config
    // object that the tile was given.
    if (_colorConfig != message->colorConfig) {
        sceneObject()->SetActive(false);
    }
}

}  // namespace Game
