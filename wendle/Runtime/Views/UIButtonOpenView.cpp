/*
 * On start, loads the view once as a check; on a click, pushes it through `ViewHelper` and then
 * tells listeners and the subclass. The two flows share only `_view`.
 */
#include "wendle/Runtime/Views/UIButtonOpenView.h"

#include "platform/fields/Fields.h"
#include "wendle/Runtime/Views/ViewHelper.h"

namespace Wendle {

using namespace Platform;

const Registration<UIButtonOpenView> kRegistration;

void UIButtonOpenView::Describe(Fields<UIButtonOpenView>& fields) {
    fields.Add("_view", &UIButtonOpenView::_view);
}

void UIButtonOpenView::OnStart() {
    UIButtonBase::OnStart();
    // A button with no view set skips the check.
    if (_view) {
        CheckView().Forget();
    }
}

Flow<> UIButtonOpenView::CheckView() {
    co_await OwnedBy(*this);
    co_await LoadAsync(_view);  // Let go of at once: the tap loads it again.
}

void UIButtonOpenView::Button_OnClick() {
    UIButtonBase::Button_OnClick();
    OpenView().Forget();
}

Flow<> UIButtonOpenView::OpenView() {
    const Ref<View> view = co_await ViewHelper::PushAsync(_view);
    eventViewOpened.Raise(view);
    // Called after a refused push as well, so an override must cope with an empty view.
    OnViewOpened(view);
}

}  // namespace Wendle
