#include "nollex/Pool/PoolManager.h"

#include <algorithm>

#include "platform/assets/Template.h"
#include "platform/fields/Fields.h"

namespace Nollex {

using namespace Platform;

const Registration<PoolManager> kRegistration;

void PoolObject::Describe(Fields<PoolObject>& fields) {
    fields.Add("id", &PoolObject::id);
    fields.Add("ob", &PoolObject::ob);
    fields.Add("amount", &PoolObject::amount);
}

void PoolGroup::Describe(Fields<PoolGroup>& fields) {
    fields.Add("name", &PoolGroup::name);
    fields.Add("id", &PoolGroup::id);
    fields.Add("listPoolObject", &PoolGroup::listPoolObject);
}

void PoolManager::Describe(Fields<PoolManager>& fields) {
    fields.Add("listPoolGroup", &PoolManager::listPoolGroup);
}

Ref<SceneObject> PoolManager::Activate(int groupId, int id) {
    const Ref<SceneObject> copy = allListObject.contains({groupId, id}) ? FindOrMakeFree(groupId, id) : nullptr;
    if (copy) {
        std::erase(allListObject[{groupId, id}], copy);
        allListObjectActivate[{groupId, id}].push_back(copy);
        copy->SetActive(true);
    }
    return copy;
}

void PoolManager::Deactivate(int groupId, int id, Ref<SceneObject> ob) {
    if (allListObjectActivate.contains({groupId, id})) {
        ob->SetActive(false);
        std::erase(allListObjectActivate[{groupId, id}], ob);
        allListObject[{groupId, id}].push_back(ob);
    }
}

Ref<SceneObject> PoolManager::MakeNewObject(int groupId, int id, Ref<Template> ob) {
    const Vector3 outOfSight{1000.f};
    const Ref<SceneObject> copy = Instantiate(ob, {outOfSight, Quaternion{}, transform()});
    allListObject[{groupId, id}].push_back(copy);
    copy->SetActive(false);
    return copy;
}

void PoolManager::OnWake() {
    sceneObject()->KeepAcrossScenes();
    WokenInstance::OnWake();
}

void PoolManager::OnStart() {
    for (const PoolGroup& group : listPoolGroup) {
        for (const PoolObject& object : group.listPoolObject) {
            for (int made = 0; made < object.amount; ++made) {
                MakeNewObject(group.id, object.id, object.ob);
            }
        }
    }
}

Ref<SceneObject> PoolManager::FindOrMakeFree(int groupId, int id) {
    for (const Ref<SceneObject>& copy : allListObject[{groupId, id}]) {
        if (copy && !copy->activeSelf()) {
            return copy;
        }
    }
    // Only the first group of that id is looked in.
    const auto group = std::ranges::find(listPoolGroup, groupId, &PoolGroup::id);
    if (group == listPoolGroup.end()) {
        return {};
    }
    const auto object = std::ranges::find(group->listPoolObject, id, &PoolObject::id);
    return object == group->listPoolObject.end() ? nullptr : MakeNewObject(groupId, id, object->ob);
}

}  // namespace Nollex
