#pragma once

#include "platform/assets/Assets.h"
#include "platform/assets/Template.h"
#include "platform/core/RunState.h"
#include "platform/core/TypeName.h"
#include "platform/scene/Transform.h"

namespace Platform {

/// The base of a tool `T` that can lie over the game, lets fingers through, and lasts for the run. It is made from the
/// template of its own name under `assets/Debug`, whose child `Panel` is what shows.
template <class T>
class DebugDisplay : public Component {
public:
    /// Made on first use, hidden.
    static Ref<T> instance() {
        Ref<T>& display = RunState<Ref<T>>::Get();
        if (!display) {
            display = Instantiate<T>(Assets::Load<Template>("Debug/" + ShortName(typeid(T))));
            display->sceneObject()->KeepAcrossScenes();
            display->transform()->SetSiblingIndex(0);  // Under the menu.
        }
        return display;
    }

    bool isShown() const { return panel().activeSelf(); }
    void SetShown(bool isShown) { panel().SetActive(isShown); }

private:
    SceneObject& panel() const { return *sceneObject()->FindChild("Panel"); }
};

}  // namespace Platform
