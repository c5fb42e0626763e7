#pragma once

#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/fields/FieldData.h"
#include "platform/scene/SceneObject.h"

namespace Platform {

/// Resolves the references of a tree that has just been built.
///
/// A name stands for the nearest object so named: the shallowest at or below the asker, else the shallowest below its
/// parent, and so on upwards. "A/B" is A's child B, "." the asker's own object and ".." its parent.
class ObjectFinder final : public ReferenceResolver {
public:
    explicit ObjectFinder(SceneObject& root) : _root(root) {}

    void SetAsker(SceneObject& asker) { _asker = &asker; }

    void Resolve(const Data& name, const ValueType& type, void* reference) override;
    Object& ResolveCallTarget(const Data& name, const Type& type) override;

private:
    void Index(SceneObject& object);
    SceneObject& Find(const Data& name, std::string_view path);
    SceneObject* Nearest(const Data& name, std::string_view first);

    SceneObject& _root;
    SceneObject* _asker = nullptr;
    std::unordered_map<std::string_view, std::vector<SceneObject*>> _byName;
};

}  // namespace Platform
