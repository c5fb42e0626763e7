/*
 * Makes popups under a shared root and tracks the open ones in a stack. Creating a popup does not
 * itself touch the stack: `Popup` pushes itself when enabled and pops itself when disabled. Each
 * push or pop moves the Escape key to the new top and may raise an event.
 */
#include "wendle/Runtime/Popups/PopupManager.h"

#include "platform/core/RunState.h"
#include "platform/fields/Fields.h"
#include "platform/scene/World.h"
#include "platform/ui/Canvas.h"
#include "wendle/Runtime/Popups/Popup.h"

namespace Wendle {

using namespace Platform;

namespace {

const Registration<PopupRootSetter> kRegistration;

struct State {
    std::vector<Ref<Popup>> _mainStack;  ///< The last is on top.
    Ref<Transform> _root;
    Event<Ref<Popup>> eventPopupOpened;
    Event<Ref<Popup>> eventPopupClosed;
};

State& state() {
    return RunState<State>::Get();
}

}  // namespace

Ref<Transform> PopupManager::root() {
    // A canvas that is found is stored as the root for later calls. If there is none, the result
    // is null and the next call searches again.
    if (!state()._root) {
        const Ref<Canvas> inScene = World::sceneRoot().GetComponentInChildren<Canvas>();
        if (const Ref<Canvas> canvas = inScene ? inScene : World::Find<Canvas>()) {
            SetRoot(canvas->transform());
        }
    }
    return state()._root;
}

void PopupManager::SetRoot(Ref<Transform> root) {
    state()._root = root;
}

Ref<Popup> PopupManager::Create(Ref<Template> popup) {
    const Ref<Popup> instance = Instantiate<Popup>(popup, root());
    instance->transform()->SetAsLastSibling();
    return instance;
}

Flow<Ref<Popup>> PopupManager::Create(AssetRef asset) {
    // Taken before the wait, so a root set during loading does not affect this popup.
    const Placement underRoot{root()};
    const Ref<SceneObject> instance = co_await InstantiateAsync(asset, underRoot);
    const Ref<Popup> popup = instance->GetComponent<Popup>();
    // The event comes with a disable from any cause, so switching the popup off from outside
    // destroys it too.
    popup->onCloseEnd().Add(popup.get(), [instance] { Destroy(instance); });
    co_return popup;
}

Event<Ref<Popup>>& PopupManager::eventPopupOpened() {
    return state().eventPopupOpened;
}

Event<Ref<Popup>>& PopupManager::eventPopupClosed() {
    return state().eventPopupClosed;
}

// Takes the Escape key from the old top only. The new popup sets its own flag in `OnEnable`, after
// this returns.
void PopupManager::PushToStack(Ref<Popup> popup) {
    auto& stack = state()._mainStack;
    if (!stack.empty()) {
        stack.back()->SetEnabled(false);
    }
    stack.push_back(popup);
    eventPopupOpened().Raise(popup);
}

void PopupManager::PopFromStack(Ref<Popup> popup) {
    auto& stack = state()._mainStack;
    // Must be read before the erase. With A, B and C stacked, removing B leaves C on top with its
    // flag untouched and raises nothing, while removing C gives the key to B and raises the event.
    const bool wasOnTop = !stack.empty() && stack.back() == popup;
    std::erase(stack, popup);
    if (!wasOnTop) {
        return;
    }
    if (!stack.empty()) {
        stack.back()->SetEnabled(true);
    }
    eventPopupClosed().Raise(popup);
}

}  // namespace Wendle
