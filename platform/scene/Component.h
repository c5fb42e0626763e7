#pragma once

#include <cstdint>
#include <string_view>

#include "platform/core/Ref.h"
#include "platform/scene/SceneObject.h"

namespace Platform {

class Collider;
struct Contact;

/// A piece of behaviour or data on a scene object.
///
/// Its constructor must do nothing but set defaults, since templates hold components that never wake. The engine calls
/// it back in this order, and logs what a callback throws:
/// - `OnWake` once, when its object is first active, even if the component is disabled. Everything that was built or
///   activated with it wakes before any of it is enabled.
/// - `OnEnable` and `OnDisable` whenever it starts or stops being both enabled and active.
/// - `OnStart` once, before its first pass; then `OnPhysicsStep`, `OnFrame` and `OnLateFrame` while enabled and active.
/// - `OnDestroy`, if it ever woke. References to it, and to what goes with it, hold until all of those have heard.
class Component : public Object {
public:
    Ref<SceneObject> sceneObject() const { return _object; }
    Ref<Transform> transform() const { return _object->transform(); }
    const std::string& name() const { return _object->name(); }
    std::string Path() const override;

    bool enabled() const { return _isEnabled; }
    void SetEnabled(bool isEnabled);

    bool isAwake() const { return _stage == Stage::Awake; }

    /// True from `OnEnable` to `OnDisable`.
    bool isActiveAndEnabled() const { return _isLive; }

    template <class T>
    Ref<T> GetComponent() const {
        return _object->GetComponent<T>();
    }

    template <class T>
    Ref<T> GetComponentInChildren(Search search = Search::Active) const {
        return _object->GetComponentInChildren<T>(search);
    }

    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Search search = Search::Active) const {
        return _object->GetComponentsInChildren<T>(search);
    }

    template <class T>
    Ref<T> GetComponentInParent(Search search = Search::Active) const {
        return _object->GetComponentInParent<T>(search);
    }

    /// Calls a method from the field table after that much scaled time, unless the component is destroyed first.
    void CallAfter(std::string_view method, float seconds);

    // Physics calls these on the components of the objects that touch.
    virtual void OnContact(const Contact&) {}
    virtual void OnTriggerBegin(Collider& /*other*/) {}
    virtual void OnTriggerEnd(Collider& /*other*/) {}

protected:
    /// Runs when the component is put on its object: before its fields are set, and in a template too. It is for the
    /// few that must work while asleep.
    virtual void OnAttach() {}

    virtual void OnWake() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // Every component that has woken hears these.
    virtual void OnPause(bool /*isPaused*/) {}
    virtual void OnFocus(bool /*hasFocus*/) {}
    virtual void OnQuit() {}

private:
    friend class SceneObject;
    friend class Transform;
    friend class World;

    enum class Stage : uint8_t { Asleep, Waking, Awake, Ended };
    enum Pass : uint8_t { kPhysicsStep, kFrame, kLateFrame, kPassCount };

    // Each of these takes the component out of its pass, so one that does not override a pass costs nothing in it.
    // They are private so that no override can call them.
    virtual void OnPhysicsStep() { _usesPass[kPhysicsStep] = false; }
    virtual void OnFrame() { _usesPass[kFrame] = false; }
    virtual void OnLateFrame() { _usesPass[kLateFrame] = false; }

    void WakeIfDue();
    void EnableOrDisableIfDue();
    void End();

    SceneObject* _object = nullptr;
    uint64_t _serial = 0;  ///< Creation order.
    Stage _stage = Stage::Asleep;
    bool _isEnabled = true;
    bool _isLive = false;
    bool _isDoomed = false;
    bool _hasStarted = false;
    bool _usesPass[kPassCount] = {true, true, true};
    bool _isInPass[kPassCount] = {};
};

}  // namespace Platform
