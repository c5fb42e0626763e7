#include "nollex/SingletonTemplate.h"

#include "platform/assets/Assets.h"
#include "platform/assets/Template.h"
#include "platform/core/Log.h"
#include "platform/scene/Transform.h"
#include "platform/scene/World.h"

namespace Nollex {

using namespace Platform;

namespace {

void PlaceUnderCanvas(Transform& transform, int siblingIndex) {
    const Ref<SceneObject> popupCanvas = World::FindNamed("PopupCanvas");
    if (const Ref<SceneObject> canvas = popupCanvas ? popupCanvas : World::FindNamed("Canvas")) {
        transform.SetParent(canvas->transform());
        transform.SetLocalScale(Vector3{1.f});
        transform.SetLocalPosition({});
        transform.SetSiblingIndex(siblingIndex);
    }
}

}  // namespace

void SingletonTemplateBase::SetParent(Ref<SceneObject> parentGO) {
    if (parentGO) {
        transform()->SetParent(parentGO->transform());
    }
}

Ref<SceneObject> SingletonTemplateBase::FindOrMakeObject(const std::string& name,
                                                         std::optional<TemplateAttribute> attribute) {
    Ref<SceneObject> object = World::FindNamed(name);
    if (object) {
        return object;
    }
    if (attribute) {
        RunGuarded(nullptr, [&] {
            object = Instantiate(Assets::Load<Template>(*attribute->name ? attribute->name : name));
            PlaceUnderCanvas(*object->transform(), attribute->siblingIndex);
        });
    }
    if (!object) {
        object = SceneObject::Create(name);
    }
    if (!object->parent()) {
        object->KeepAcrossScenes();
    }
    object->SetName(name);
    return object;
}

}  // namespace Nollex
