#pragma once

#include <map>

#include "nollex/WokenInstance.h"

namespace Platform {
class Template;
}

namespace Nollex {

struct PoolObject {
    static void Describe(Platform::Fields<PoolObject>& fields);

    int id = 0;
    Platform::Ref<Platform::Template> ob;
    int amount = 0;  ///< Copies made at the start. With none, the id is never served.
};

struct PoolGroup {
    static void Describe(Platform::Fields<PoolGroup>& fields);

    std::string name;
    int id = 0;
    std::vector<PoolObject> listPoolObject;
};

/// Keeps copies of templates under its own object, which survives scene changes, and lends them out by switching them
/// on.
class PoolManager final : public WokenInstance<PoolManager> {
public:
    static void Describe(Platform::Fields<PoolManager>& fields);

    /// A free copy, or a new one when none is free. Absent for ids that have no pool.
    Platform::Ref<Platform::SceneObject> Activate(int groupId, int id);
    void Deactivate(int groupId, int id, Platform::Ref<Platform::SceneObject> ob);

    /// Adds one free copy.
    Platform::Ref<Platform::SceneObject> MakeNewObject(int groupId, int id, Platform::Ref<Platform::Template> ob);

    std::vector<PoolGroup> listPoolGroup;

private:
    /// By group id and object id.
    using Lists = std::map<std::pair<int, int>, std::vector<Platform::Ref<Platform::SceneObject>>>;

    void OnWake() override;
    void OnStart() override;
    Platform::Ref<Platform::SceneObject> FindOrMakeFree(int groupId, int id);

    Lists allListObject;          ///< Free.
    Lists allListObjectActivate;  ///< Lent out.
};

}  // namespace Nollex
