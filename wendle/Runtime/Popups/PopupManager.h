#pragma once

#include "platform/assets/AssetRef.h"
#include "platform/core/Event.h"

namespace Wendle {

class Popup;

/// Makes popups, and keeps the stack of open ones so that only the top one heeds the Escape key.
class PopupManager {
public:
    /// What popups are made under: the transform that was set, or else a canvas, the scene's own for choice.
    static Platform::Ref<Platform::Transform> root();
    static void SetRoot(Platform::Ref<Platform::Transform> root);

    static Platform::Ref<Popup> Create(Platform::Ref<Platform::Template> popup);

    /// Loads it first. This one is destroyed when it has closed, even if it would rather be kept.
    static Platform::Flow<Platform::Ref<Popup>> Create(Platform::AssetRef asset);

    static Platform::Event<Platform::Ref<Popup>>& eventPopupOpened();

    /// Only for a popup that was on top.
    static Platform::Event<Platform::Ref<Popup>>& eventPopupClosed();

    // For `Popup`.
    static void PushToStack(Platform::Ref<Popup> popup);
    static void PopFromStack(Platform::Ref<Popup> popup);
};

/// Makes its transform the one that popups are made under.
class PopupRootSetter : public Platform::Component {
    void OnWake() override { PopupManager::SetRoot(transform()); }
};

}  // namespace Wendle
