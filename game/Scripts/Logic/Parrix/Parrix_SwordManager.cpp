/*
 * Keeps one sword model visible, the one at currentSwordId, and switches its own object off in
 * other scenes.
 */
#include "game/Scripts/Logic/Parrix/Parrix_SwordManager.h"

#include "platform/assets/Template.h"
#include "platform/core/Random.h"
#include "platform/fields/Fields.h"
#include "platform/scene/World.h"

namespace Game {

using namespace Platform;

const Registration<Parrix_SwordManager> kRegistration;

void Parrix_SwordManager::Describe(Fields<Parrix_SwordManager>& fields) {
    fields.Add("swordModels", &Parrix_SwordManager::swordModels);
    fields.Add("_slashVfx", &Parrix_SwordManager::_slashVfx);
    fields.Add("_explosionVfx", &Parrix_SwordManager::_explosionVfx);
    fields.Add("currentSwordId", &Parrix_SwordManager::currentSwordId);
}

void Parrix_SwordManager::SelectSword() {
    currentSwordId = Random::Range(0, static_cast<int>(swordModels.size()));
    PlayerSword();
}

void Parrix_SwordManager::PlayerSword() {
    // Each model is set, on or off, so whichever was shown before goes out of sight. An id outside
    // the list makes at() throw.
    for (const Ref<SceneObject>& model : swordModels) {
        model->SetActive(model == swordModels.at(currentSwordId));
    }
}

void Parrix_SwordManager::OnWake() {
    // The comparison is with the exact scene name, so renaming the scene would hide the swords
    // there too.
    if (World::activeScene().name != "MiniGame_Parrix") {
        sceneObject()->SetActive(false);
    }
}

}  // namespace Game
