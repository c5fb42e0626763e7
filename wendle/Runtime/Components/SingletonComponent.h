#pragma once

#include "platform/core/RunState.h"
#include "platform/core/TypeName.h"
#include "platform/scene/World.h"
#include "wendle/Runtime/Components/CachedComponent.h"

namespace Wendle {

/// The base of a manager of which there is one. The first to wake is the instance, and a later one destroys its object.
/// An override of `OnWake`, `OnDestroy` or `OnQuit` calls the base first.
template <class T>
class SingletonComponent : public CachedComponent {
public:
    /// Found or made on first use. Absent once the game is quitting, and between an instance's end and its successor.
    static Platform::Ref<T> instance() {
        Statics& shared = statics();
        if (shared.s_applicationIsQuitting || shared.s_isDestroyed) {
            return {};
        }
        if (!shared.s_instance) {
            shared.s_instance = Platform::World::Find<T>();
            Instantiate();
        }
        return shared.s_instance;
    }

    static bool hasInstance() { return static_cast<bool>(statics().s_instance); }
    static bool isDestroyed() { return statics().s_isDestroyed; }

    static void Instantiate() {
        if (!hasInstance()) {
            const auto object = Platform::SceneObject::Create(Platform::QualifiedName(typeid(T)));
            statics().s_instance = object->template AddComponent<T>();
        }
    }

protected:
    virtual bool _keepAcrossScenes() const { return true; }

    void OnWake() override {
        if (!hasInstance()) {
            statics().s_isDestroyed = false;
            statics().s_instance = static_cast<T*>(this);
            if (_keepAcrossScenes()) {
                sceneObject()->KeepAcrossScenes();
            }
        } else if (statics().s_instance.get() != this) {
            Platform::Destroy(sceneObject());
        }
    }

    void OnDestroy() override {
        if (statics().s_instance.get() == this) {
            statics().s_instance = nullptr;
            statics().s_isDestroyed = true;
        }
    }

    void OnQuit() override { statics() = {.s_applicationIsQuitting = true, .s_isDestroyed = true}; }

private:
    struct Statics {
        Platform::Ref<T> s_instance;
        bool s_applicationIsQuitting = false;
        bool s_isDestroyed = false;
    };

    static Statics& statics() { return Platform::RunState<Statics>::Get(); }
};

}  // namespace Wendle
