#include "wendle/Runtime/Views/ViewContainer.h"

#include "platform/core/ScopeExit.h"
#include "platform/fields/Fields.h"
#include "platform/scene/World.h"
#include "wendle/Runtime/Views/View.h"

namespace Wendle {

using namespace Platform;

const Registration<ViewContainer> kRegistration;

void ViewContainer::Describe(Fields<ViewContainer>& fields) {
    fields.Show("_views", &ViewContainer::_views);
    fields.Show("_isTransiting", &ViewContainer::_isTransiting);
}

Flow<Ref<View>> ViewContainer::PushAsync(AssetRef asset) {
    if (_isTransiting) {
        co_return nullptr;
    }
    _isTransiting = true;
    const ScopeExit releaseGuard([this] { _isTransiting = false; });

    const AssetHandle loaded = co_await LoadAsync(asset);
    const Ref<View> view = Platform::Instantiate<View>(loaded.asset(), transform());
    view->sceneObject()->SetActive(false);
    BlockTopView();
    // The handler holds the asset, which is so released when the view is destroyed.
    view->onCloseStart().Add(this, [this, view, loaded] { View_OnCloseStart(*view); });
    // On top before it opens, so that a view closed by its own opening leaves the stack as it was.
    _views.push_back(view);
    view->Open();
    co_return view;
}

Ref<View> ViewContainer::GetTopView() const {
    return _views.empty() ? nullptr : _views.back();
}

void ViewContainer::PopTopView() {
    if (!_views.empty()) {
        _views.pop_back();
    }
}

void ViewContainer::RevealTopView() {
    if (const Ref<View> top = GetTopView()) {
        top->Reveal();
    }
}

void ViewContainer::BlockTopView() {
    if (const Ref<View> top = GetTopView()) {
        top->Block();
    }
}

void ViewContainer::OnEnable() {
    World::eventActiveSceneChanged().Add(this, &ViewContainer::CloseAll);
}

void ViewContainer::OnDisable() {
    World::eventActiveSceneChanged().Remove(this, &ViewContainer::CloseAll);
}

void ViewContainer::View_OnCloseStart(View& view) {
    const bool wasOnTop = GetTopView() == &view;
    std::erase(_views, &view);
    view.onCloseEnd().Add(this, [this, &view, wasOnTop] {
        Destroy(view.sceneObject());
        if (wasOnTop) {
            RevealTopView();
        }
    });
}

void ViewContainer::CloseAll() {
    const std::vector<Ref<View>> topFirst(_views.rbegin(), _views.rend());
    for (const Ref<View>& view : topFirst) {
        if (view) {
            view->Close();
        }
    }
    _views.clear();
}

}  // namespace Wendle
