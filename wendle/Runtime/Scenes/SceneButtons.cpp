/*
 * Turns clicks into scene changes by way of `SceneLoaderHelper`. Neither handler waits for the
 * change or learns its outcome, so a click during a running change simply has no effect.
 */
#include "wendle/Runtime/Scenes/SceneButtons.h"

#include "platform/fields/Fields.h"
#include "wendle/Runtime/Scenes/SceneLoaderHelper.h"

namespace Wendle {

using namespace Platform;

const Registration<UIButtonLoadScene, UIButtonReloadScene> kRegistration;

void UIButtonLoadScene::Describe(Fields<UIButtonLoadScene>& fields) {
    fields.Add("_sceneIndex", &UIButtonLoadScene::_sceneIndex);
}

void UIButtonLoadScene::Button_OnClick() {
    SceneLoaderHelper::Load(_sceneIndex);
}

void UIButtonReloadScene::Button_OnClick() {
    SceneLoaderHelper::Reload();
}

}  // namespace Wendle
