/*
 * Turns a scene or template document into a tree of objects in two passes. `ApplyFile` sets up a
 * file's parameters and hands its top node to `Apply`, which sets properties, makes components and
 * descends into children; a `use` entry leads back into `ApplyFile` on the same object. Component
 * fields are only queued in `_unread` on the way, with their parameters already worked out. Once
 * the tree is complete, `Build` reads the queue in order, so later entries for a field win.
 */
#include "platform/assets/private/TreeBuilder.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>

#include "platform/assets/private/AssetLibrary.h"
#include "platform/assets/private/ObjectFinder.h"
#include "platform/assets/private/Parameters.h"
#include "platform/fields/Fields.h"
#include "platform/scene/Layers.h"
#include "platform/scene/Transform.h"

namespace Platform {
namespace {

int ReadRepeatCount(const Data& repeat) {
    constexpr int kMostRepeats = 100'000;
    const int count = repeat.AsInt();
    if (count < 0 || count > kMostRepeats) {
        repeat.FailExpecting(fmt::format("a count from 0 to {}", kMostRepeats));
    }
    return count;
}

/// Two numbers leave z as it is, which suits the UI.
Vector3 ReadVector(const Data& data, float z) {
    // With z given as 1, `[3, 4]` becomes (3, 4, 1). Other forms are left to `ReadValue`.
    if (data.isList() && data.items.size() == 2) {
        return {data.items[0].AsFloat(), data.items[1].AsFloat(), z};
    }
    Vector3 vector;
    ReadValue(data, kValueType<Vector3>, &vector);
    return vector;
}

/// Makes all the objects and components first and sets their fields afterwards, so that a field may name any object.
class TreeBuilder {
public:
    std::unique_ptr<SceneObject> Build(const Data& path) {
        auto root = std::make_unique<SceneObject>("");
        ApplyFile(path, Data::Map(), {}, *root);

        // Made after the whole tree stands, so that a field can refer to an object written further
        // down.
        ObjectFinder finder(*root);
        for (const auto& [component, fields] : _unread) {
            finder.SetAsker(*component->sceneObject());
            for (const Data& entry : fields.AsMap()) {
                // `enabled` goes through its setter instead of the described fields.
                if (entry.key == "enabled") {
                    component->SetEnabled(entry.AsBool());
                } else {
                    ReadField(entry, Type::Of(*component), SelfOf(component), {.resolver = &finder});
                }
            }
        }
        return root;
    }

private:
    /// Builds a file into `object`, with the parameters that `user` gives. Returns those that the file declares.
    const Data* ApplyFile(const Data& path, const Data& user, const Parameters& outer, SceneObject& object) {
        // `_openFiles` is the chain of files being applied right now, not all that were seen. One
        // template may therefore be used twice side by side, but not inside itself.
        if (std::ranges::find(_openFiles, path.AsText()) != _openFiles.end()) {
            path.Fail(fmt::format("{} contains itself", path.text));
        }
        const Data& document = AssetLibrary::current().Document(path);
        if (document.Find("type")) {
            path.Fail(fmt::format("{} is a data asset, not a template", path.text));
        }
        Parameters parameters;
        const Data* declared = document.Find("params");
        if (declared) {
            for (const Data& fallback : declared->AsMap()) {
                const Data* given = user.Find(fallback.key);
                // A given value is worked out with the user's parameters, a fallback with those
                // this file has defined so far. With `width: 4` and `half: = $width / 2` declared
                // in that order, a user giving `width: 10` gets a `half` of 5.
                parameters.Define(fallback.key, given ? outer.Substitute(*given) : parameters.Substitute(fallback));
            }
        }
        _openFiles.push_back(path.text);
        Apply(document, parameters, object, true);
        _openFiles.pop_back();
        if (!document.Find("name")) {
            // `ui/button` names the object `button`; without a slash, `rfind` gives `npos`, which
            // plus 1 is 0, and the whole path is taken. A `name` on the node that uses the
            // template is applied later and replaces this.
            object.SetName(path.text.substr(path.text.rfind('/') + 1));
        }
        return declared;
    }

    void Apply(const Data& node, const Parameters& parameters, SceneObject& object, bool isTopOfFile = false) {
        const Data* use = node.Find("use");
        // The template goes first, so that this node's own entries land on top of it.
        const Data* passedOn = use ? ApplyFile(parameters.Substitute(*use), node, parameters, object) : nullptr;
        for (const Data& entry : node.AsMap()) {
            const std::string& key = entry.key;
            // Keys that the template declares are arguments, already consumed by `ApplyFile`. If
            // it has a parameter called `layer`, then `layer` here does not set the object's
            // layer.
            if (key == (isTopOfFile ? "params" : "repeat") || key == "use" || (passedOn && passedOn->Find(key))) {
                continue;
            }
            if (key == "children") {
                // Passed on without substitution, because `i` and `next` of a repeated child have
                // no value yet.
                AddChildren(entry, parameters, object);
            } else if (key == "with") {
                // Finds only what exists by now: the template's objects, and children listed above
                // this entry.
                OverrideDescendants(entry, parameters, object);
            } else if (std::isupper(static_cast<unsigned char>(key[0]))) {
                // The component is added even when its entry is empty. The fields are substituted
                // at once, as these parameters may be gone when the queue is read.
                Component& component = ComponentFor(entry, object);
                if (!entry.isNull()) {
                    _unread.emplace_back(&component, parameters.Substitute(entry));
                }
            } else {
                SetProperty(parameters.Substitute(entry), object);
            }
        }
    }

    void AddChildren(const Data& list, const Parameters& parameters, SceneObject& parent) {
        if (list.isScalar()) {
            const Data given = parameters.Substitute(list);
            // Called for its check alone: a value that is still a scalar would otherwise recurse
            // without end.
            given.AsList();
            AddChildren(given, parameters, parent);
            return;
        }
        for (const Data& node : list.AsList()) {
            const Data* repeat = node.Find("repeat");
            if (!repeat) {
                Apply(node, parameters, *SceneObject::Create("Object", parent.transform()));
                continue;
            }
            // A copy, so an inner repeat hides the outer `i` without changing it. The count itself
            // is read with the outer parameters: `repeat: $next` inside `repeat: 3` makes 1 + 2 +
            // 3 objects.
            Parameters counting = parameters;
            for (int index = 0, count = ReadRepeatCount(parameters.Substitute(*repeat)); index < count; ++index) {
                counting.Define("i", Data::Integer(index));
                counting.Define("next", Data::Integer(index + 1));
                Apply(node, counting, *SceneObject::Create("Object", parent.transform()));
            }
        }
    }

    void OverrideDescendants(const Data& map, const Parameters& parameters, SceneObject& object) {
        for (const Data& entry : map.AsMap()) {
            const Ref<SceneObject> descendant = object.FindChild(entry.key);
            if (!descendant) {
                entry.Fail(fmt::format("{} has no child at {}", object.Path(), entry.key));
            }
            Apply(entry, parameters, *descendant);
        }
    }

    /// The object's component of that class, which is added when it has none. "Class#2" is a second one.
    static Component& ComponentFor(const Data& entry, SceneObject& object) {
        const size_t hash = entry.key.find('#');
        int wanted = hash == std::string::npos ? 1 : std::atoi(entry.key.c_str() + hash + 1);
        const Type* type = Type::Find(std::string_view(entry.key).substr(0, hash));
        for (const auto& component : object.components()) {
            // `typeid` compares exact classes, so a derived component does not count. `wanted`
            // drops by one for each match.
            if (type && typeid(*component) == type->info() && --wanted == 0) {
                return *component;
            }
        }
        std::unique_ptr<Object> made(type ? static_cast<Object*>(type->Create()) : nullptr);
        // `wanted` is now what remains after the matches, and must be 1 for the new component to
        // be the one asked for. `Class#3` on an object with one such component leaves 2 and fails,
        // as does `Class#0`.
        if (!dynamic_cast<Component*>(made.get()) || wanted != 1) {
            entry.Fail(fmt::format("{} is not a known component", entry.key));
        }
        object.AddComponent(std::unique_ptr<Component>(static_cast<Component*>(made.release())));
        return *object.components().back();
    }

    static void SetProperty(const Data& entry, SceneObject& object) {
        const std::string& key = entry.key;
        if (key == "name") {
            object.SetName(entry.AsText());
        } else if (key == "at") {
            object.transform()->SetOffset(ReadVector(entry, 0.f));
        } else if (key == "rotate") {
            // A single number is an angle about `kUp`.
            object.transform()->SetLocalEulerAngles(entry.isScalar() ? kUp * entry.AsFloat() : ReadVector(entry, 0.f));
        } else if (key == "scale") {
            object.transform()->SetLocalScale(ReadVector(entry, 1.f));
        } else if (key == "active") {
            object.SetActive(entry.AsBool());
        } else if (key == "layer") {
            object.SetLayer(Layers::ReadLayer(entry));
        } else if (key == "tag") {
            object.SetTag(entry.isNull() ? "" : Layers::ReadTag(entry));
        } else {
            entry.Fail(
                fmt::format("{} is not a parameter of the template in use, a component, or one of name, use, at, "
                            "rotate, scale, active, layer, tag, children, with, repeat",
                            key));
        }
    }

    std::vector<std::pair<Component*, Data>> _unread;  ///< In the order written, so that an override comes last.
    std::vector<std::string> _openFiles;
};

}  // namespace

std::unique_ptr<SceneObject> BuildTree(const Data& path) {
    // A new builder for each call starts with an empty queue and file chain, also after a build
    // that threw.
    return TreeBuilder().Build(path);
}

}  // namespace Platform
