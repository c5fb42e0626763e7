/*
 * Scales the wall's mesh child to a wanted height.
 */
#include "game/Scripts/Logic/Ascendo/Ascendo_Wall.h"

#include "platform/fields/Fields.h"
#include "platform/render/MeshRenderer.h"
#include "wendle/Runtime/Extensions/ExtensionsTransform.h"

namespace Game {

using namespace Platform;
using namespace Wendle;

const Registration<Ascendo_Wall> kRegistration;

void Ascendo_Wall::SetHeight(float height) {
    const Ref<Transform> model = transform()->child(0);
    // Local bounds leave the scale out, so repeated calls do not add up: a mesh 2 high asked for 5
    // gets 2.5 each time.
    ExtensionsTransform::SetScaleY(model, height / model->GetComponent<MeshRenderer>()->localBounds().size().y);
}

}  // namespace Game
