/*
 * Keeps the tree of scene objects: who owns whom, which objects are active, and which components
 * must hear about a change. `Attach` and `Detach` only relink the tree, so `Place` and `MoveUnder`
 * follow them with `RefreshActivation`. That call first updates the active flags from the object
 * downwards, then wakes and enables or disables the components it collected. Destruction is handed
 * to `World`, at once or after a delay.
 */
#include "platform/scene/SceneObject.h"

#include <algorithm>

#include "platform/core/RunState.h"
#include "platform/fields/Fields.h"
#include "platform/flow/Wait.h"
#include "platform/scene/Transform.h"
#include "platform/scene/World.h"

namespace Platform {
namespace {

const Registration<SceneObject> kRegistration;

struct Bookkeeping {
    uint64_t componentsMade = 0;

    /// A stack shared by nested activations, so that switching an object on or off allocates nothing.
    std::vector<Ref<Component>> affected;
};

// The wait only delays the request, so the object goes at the end of the frame in which the time
// runs out.
Flow<> DestroyLater(Object& owner, float seconds) {
    co_await Seconds(seconds);
    World::DestroyAtEndOfFrame(&owner);
}

void DestroyAfter(Object* doomed, float seconds) {
    if (doomed && seconds > 0.f) {
        DestroyLater(*doomed, seconds).Forget();
    } else if (doomed) {
        World::DestroyAtEndOfFrame(doomed);
    }
}

}  // namespace

SceneObject::SceneObject(std::string name) : _name(std::move(name)) {
    _transform = AddComponent<Transform>();
}

SceneObject::~SceneObject() {
    // Last in, first out: a component's destructor may still reach its ancestors and its transform.
    while (!_children.empty()) {
        // Taken out of the list before it is destroyed, so code run by its destructor never finds
        // it half gone among the children.
        const std::unique_ptr<SceneObject> last = std::move(_children.back());
        _children.pop_back();
    }
    while (!_components.empty()) {
        const std::unique_ptr<Component> last = std::move(_components.back());
        _components.pop_back();
    }
}

void SceneObject::Describe(Fields<SceneObject>& fields) {
    fields.Method("SetActive", &SceneObject::SetActive);
}

Ref<SceneObject> SceneObject::Create(std::string name, Ref<Transform> parent) {
    return Place(std::make_unique<SceneObject>(std::move(name)), parent);
}

Ref<SceneObject> SceneObject::Place(std::unique_ptr<SceneObject> tree, Ref<Transform> parent) {
    // Taken before the move below, which leaves `tree` empty.
    const Ref<SceneObject> placed = tree.get();
    (parent ? *parent->sceneObject() : World::sceneRoot()).Attach(std::move(tree));
    placed->RefreshActivation();
    return placed;
}

std::string SceneObject::Path() const {
    return parent() ? parent()->Path() + "/" + _name : _name;
}

Transform& SceneObject::ownTransform() const {
    // Relies on the constructor adding the transform before any other component can be added.
    return static_cast<Transform&>(*_components.front());
}

void SceneObject::SetActive(bool isActive) {
    _isActiveSelf = isActive;
    RefreshActivation();
}

void SceneObject::KeepAcrossScenes() {
    if (!isKeptAcrossScenes()) {
        MoveUnder(World::survivorRoot(), true);
    }
}

bool SceneObject::isKeptAcrossScenes() const {
    return &top() == &World::survivorRoot();
}

// Follows the first child that matches at each level and never tries a later one of the same name.
// For "Body/Head" the slash is at 4, so "Body" is matched here and "Head" is looked up inside it.
Ref<SceneObject> SceneObject::FindChild(std::string_view path) const {
    const size_t slash = path.find('/');
    for (const auto& child : _children) {
        if (child->_name == path.substr(0, slash)) {
            return slash == std::string_view::npos ? child.get() : child->FindChild(path.substr(slash + 1));
        }
    }
    return {};
}

void SceneObject::AddComponent(std::unique_ptr<Component> component) {
    Component& added = *_components.emplace_back(std::move(component));
    added._object = this;
    added._serial = ++RunState<Bookkeeping>::Get().componentsMade;
    if (_parent) {  // An object still being built is noted as it joins the tree.
        World::NoteHierarchyChange();
    }
    // `OnAttach` runs even on an inactive object, whereas the two calls after it do nothing there.
    added.OnAttach();
    added.WakeIfDue();
    added.EnableOrDisableIfDue();
}

SceneObject& SceneObject::top() const {
    return _parent ? _parent->top() : const_cast<SceneObject&>(*this);
}

void SceneObject::Attach(std::unique_ptr<SceneObject> child) {
    child->_parent = this;
    _children.emplace_back(std::move(child))->transform()->Invalidate();
    World::NoteHierarchyChange();
}

// The object must have a parent. The caller receives ownership and must keep the result, or the
// whole subtree is destroyed.
std::unique_ptr<SceneObject> SceneObject::Detach() {
    auto& siblings = std::exchange(_parent, nullptr)->_children;
    const auto place =
        std::find_if(siblings.rbegin(), siblings.rend(), [this](auto& one) { return one.get() == this; });
    std::unique_ptr<SceneObject> self = std::move(*place);
    // A reverse iterator's `base()` is one place further on. With A, B, C and `place` at B,
    // `place.base()` is C, and stepping once more gives B, the emptied slot to erase.
    siblings.erase(std::next(place).base());
    World::NoteHierarchyChange();
    return self;
}

void SceneObject::MoveUnder(SceneObject& parent, bool keepsWorldPose) {
    // Starts at the new parent itself, so both the object and its descendants are refused; either
    // would make a cycle of ownership.
    for (const SceneObject* above = &parent; above; above = above->_parent) {
        if (above == this) {
            throw std::logic_error(Path() + " cannot be put under itself");
        }
    }
    if (!_parent) {
        throw std::logic_error(Path() + " is not in the world; instantiate it first");
    }
    if (_parent == &parent) {
        return;
    }
    Transform& moved = *transform();
    // The world pose must be read while the old parent still applies, since `Detach` unlinks it.
    const Vector3 position = moved.position();
    const Quaternion rotation = moved.rotation();
    const Vector3 scale = moved.worldScale();
    parent.Attach(Detach());
    if (keepsWorldPose) {
        moved.SetPositionAndRotation(position, rotation);
        moved.SetWorldScale(scale);
    }
    // Comes after the pose is restored, so callbacks see the object where it will stay.
    RefreshActivation();
}

void SceneObject::RefreshActivation() {
    std::vector<Ref<Component>>& affected = RunState<Bookkeeping>::Get().affected;
    // Each call uses only the part of the stack from `first` on. If an outer call holds 0 to 3 and
    // a callback switches on an object with two components, the nested call uses 3 to 5 and
    // shrinks back to 3. Elements are reached by index because such growth may move the storage.
    const size_t first = affected.size();
    SpreadActivation(affected);
    const size_t end = affected.size();
    for (const auto step : {&Component::WakeIfDue, &Component::EnableOrDisableIfDue}) {
        for (size_t index = first; index < end; ++index) {
            // A callback earlier in the loop may have destroyed this component, in which case the
            // reference is absent.
            if (Component* component = affected[index].get()) {
                (component->*step)();
            }
        }
    }
    affected.resize(first);
}

void SceneObject::SpreadActivation(std::vector<Ref<Component>>& affected) {
    const bool isActive = _isActiveSelf && (_isRoot || (_parent && _parent->_isActive));
    // Activity below depends only on this flag and the objects' own switches, so if it is
    // unchanged the subtree needs no visit.
    if (isActive == _isActive) {
        return;
    }
    _isActive = isActive;
    World::NoteHierarchyChange();
    // Starts at 1 to pass over the transform.
    for (size_t index = 1; index < _components.size(); ++index) {
        affected.push_back(_components[index].get());
    }
    for (const auto& child : _children) {
        child->SpreadActivation(affected);
    }
}

void SceneObject::ExpireTree() {
    // Cleared directly, not through `SpreadActivation`, so no component is collected for
    // `OnDisable` here.
    _isActive = false;
    Expire();
    for (const auto& component : _components) {
        component->Expire();
    }
    for (const auto& child : _children) {
        child->ExpireTree();
    }
}

void Destroy(Ref<SceneObject> object, float seconds) {
    DestroyAfter(object.get(), seconds);
}

void Destroy(Ref<Component> component, float seconds) {
    DestroyAfter(component.get(), seconds);
}

void DestroyImmediate(Ref<SceneObject> object) {
    if (object) {
        World::DestroyNow(*object);
    }
}

void DestroyImmediate(Ref<Component> component) {
    if (component) {
        World::DestroyNow(*component);
    }
}

}  // namespace Platform
