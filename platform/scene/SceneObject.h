#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Ref.h"

namespace Platform {

class Component;
class Transform;

template <class T>
class Fields;

/// Whether a search looks at objects that are switched off. The object that it starts from is always looked at.
enum class Search { Active, All };

/// A named place in the world's tree, with a transform and any other components. Its parent owns it.
///
///     Ref<SceneObject> object = SceneObject::Create("Wendle.AudioScript");
///     Ref<AudioSource> source = object->AddComponent<AudioSource>();   // Wakes at once.
///     Destroy(object);                                                 // At the end of the frame.
class SceneObject final : public Object {
public:
    /// An object outside the world, where nothing wakes: the root of a template, or of a tree still being built.
    explicit SceneObject(std::string name);
    ~SceneObject() override;

    static void Describe(Fields<SceneObject>& fields);

    /// A new, empty object under `parent`, or at the top of the active scene.
    static Ref<SceneObject> Create(std::string name, Ref<Transform> parent = {});

    /// Puts a tree that was built outside the world under `parent`, or at the top of the active scene, and wakes it.
    static Ref<SceneObject> Place(std::unique_ptr<SceneObject> tree, Ref<Transform> parent = {});

    const std::string& name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    std::string Path() const override;

    const std::string& tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }

    /// See `Layers`.
    int layer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }

    Ref<Transform> transform() const { return _transform; }

    bool activeSelf() const { return _isActiveSelf; }
    bool activeInHierarchy() const { return _isActive; }
    void SetActive(bool isActive);

    /// Moves the object to the top of the tree, where scene changes leave it alone.
    void KeepAcrossScenes();
    bool isKeptAcrossScenes() const;

    /// Null at the top of a scene or template.
    SceneObject* parent() const { return _parent && !_parent->_isRoot ? _parent : nullptr; }

    /// For reading at once: whatever adds, moves or destroys a child or a component changes these lists.
    const std::vector<std::unique_ptr<SceneObject>>& children() const { return _children; }
    const std::vector<std::unique_ptr<Component>>& components() const { return _components; }

    /// The descendant at a path of names such as "Body/Head"; absent when there is none.
    Ref<SceneObject> FindChild(std::string_view path) const;

    template <class T>
    Ref<T> AddComponent() {
        auto component = std::make_unique<T>();
        const Ref<T> added = component.get();
        AddComponent(std::move(component));
        return added;
    }

    void AddComponent(std::unique_ptr<Component> component);

    /// The first component that is a `T`, which may be an interface; absent when there is none.
    template <class T>
    Ref<T> GetComponent() const {
        for (const auto& component : _components) {
            if (T* found = dynamic_cast<T*>(component.get())) {
                return found;
            }
        }
        return {};
    }

    /// On this object, else depth first below it.
    template <class T>
    Ref<T> GetComponentInChildren(Search search = Search::Active) const {
        Ref<T> found = GetComponent<T>();
        for (size_t index = 0; !found && index < _children.size(); ++index) {
            if (_children[index]->IsSeenBy(search)) {
                found = _children[index]->GetComponentInChildren<T>(search);
            }
        }
        return found;
    }

    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Search search = Search::Active) const {
        std::vector<Ref<T>> found;
        Collect(search, found);
        return found;
    }

    /// The same into a list of the caller's, emptied first, so that one kept from frame to frame takes no memory.
    template <class T>
    void GetComponentsInChildren(std::vector<Ref<T>>& found, Search search = Search::Active) const {
        found.clear();
        Collect(search, found);
    }

    /// On this object, else on its nearest ancestor that has one.
    template <class T>
    Ref<T> GetComponentInParent(Search search = Search::Active) const {
        Ref<T> found = GetComponent<T>();
        for (const SceneObject* above = parent(); !found && above; above = above->parent()) {
            if (above->IsSeenBy(search)) {
                found = above->GetComponent<T>();
            }
        }
        return found;
    }

private:
    friend class Transform;
    friend class World;

    bool IsSeenBy(Search search) const { return search == Search::All || _isActiveSelf; }

    template <class T>
    void Collect(Search search, std::vector<Ref<T>>& found) const {
        for (const auto& component : _components) {
            if (T* match = dynamic_cast<T*>(component.get())) {
                found.push_back(match);
            }
        }
        for (const auto& child : _children) {
            if (child->IsSeenBy(search)) {
                child->Collect(search, found);
            }
        }
    }

    Transform& ownTransform() const;
    SceneObject& top() const;
    void Attach(std::unique_ptr<SceneObject> child);
    std::unique_ptr<SceneObject> Detach();
    void MoveUnder(SceneObject& parent, bool keepsWorldPose);
    void RefreshActivation();
    void SpreadActivation(std::vector<Ref<Component>>& affected);
    void ExpireTree();

    std::string _name;
    std::string _tag;
    int _layer = 0;
    bool _isActiveSelf = true;
    bool _isActive = false;
    bool _isRoot = false;  ///< The unseen parent of a scene's, or the survivors', top objects.
    Ref<Transform> _transform;
    SceneObject* _parent = nullptr;
    std::vector<std::unique_ptr<SceneObject>> _children;
    std::vector<std::unique_ptr<Component>> _components;  ///< The transform first.
};

/// Destroys an object with everything below it at the end of the frame, or after that much scaled time.
/// An absent one is ignored, here and below.
void Destroy(Ref<SceneObject> object, float seconds = 0.f);

/// Takes one component off its object, likewise.
void Destroy(Ref<Component> component, float seconds = 0.f);

/// The same at once. The memory is still freed at the end of the frame, so a callback may destroy its own object.
void DestroyImmediate(Ref<SceneObject> object);
void DestroyImmediate(Ref<Component> component);

}  // namespace Platform
