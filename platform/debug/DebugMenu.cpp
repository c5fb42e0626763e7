/*
 * Shows the top page of a stack by building one row for each of its items. Pushing a page opens
 * the menu if need be, going back drops a page, and both then rebuild the rows. A page asks for a
 * rebuild through a flag, which the menu takes in its frame step.
 */
#include "platform/debug/DebugMenu.h"

#include "platform/assets/Assets.h"
#include "platform/assets/Template.h"
#include "platform/core/RunState.h"
#include "platform/debug/DebugRow.h"
#include "platform/fields/Fields.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"

namespace Platform {
namespace {

const Registration<DebugMenu> kRegistration;

Ref<DebugMenu>& OpenMenu() {
    return RunState<Ref<DebugMenu>>::Get();
}

}  // namespace

void DebugMenu::Describe(Fields<DebugMenu>& fields) {
    fields.Add("_title", &DebugMenu::_title);
    fields.Add("_backButton", &DebugMenu::_backButton);
    fields.Add("_scrollView", &DebugMenu::_scrollView);
    fields.Add("_rows", &DebugMenu::_rows);
    fields.Method("Back", &DebugMenu::Back);
    fields.Method("Dismiss", &DebugMenu::Dismiss);
}

void DebugMenu::Push(std::unique_ptr<DebugPage> page) {
    if (!isOpen()) {
        OpenMenu() = Instantiate<DebugMenu>(Assets::Load<Template>("Debug/Menu"));
        OpenMenu()->sceneObject()->KeepAcrossScenes();
    }
    page->Initialize();
    OpenMenu()->_pages.push_back(std::move(page));
    OpenMenu()->ShowTopPage();
}

void DebugMenu::Close() {
    if (isOpen()) {
        // Nothing resets the stored reference: it tests false once its target is destroyed, and
        // that is what `isOpen` reads.
        DestroyImmediate(OpenMenu()->sceneObject());
    }
}

bool DebugMenu::isOpen() {
    return static_cast<bool>(OpenMenu());
}

void DebugMenu::OnFrame() {
    if (!_pages.empty() && _pages.back()->TakeReload()) {
        ShowTopPage();
    }
}

void DebugMenu::Back() {
    // The first page stays, since `ShowTopPage` needs a page to show.
    if (_pages.size() > 1) {
        _pages.pop_back();
        ShowTopPage();
    }
}

void DebugMenu::ShowTopPage() {
    DebugPage& page = *_pages.back();
    // Drops a request made before now, because this pass shows the items as they are; otherwise
    // the next frame would build the same rows again.
    page.TakeReload();
    _title->SetText(page.Title());
    _backButton->SetActive(_pages.size() > 1);
    // Relies on a destroyed row leaving its parent at once, or the loop would not end.
    while (_rows->childCount() > 0) {
        DestroyImmediate(_rows->child(0)->sceneObject());
    }
    for (const DebugItem& item : page.items()) {
        const Ref<Template> row = Assets::Load<Template>("Debug/" + std::string(NameOf(item.kind)) + "Row");
        Instantiate<DebugRow>(row, _rows)->Show(item);
    }
    _scrollView->JumpToOffset(0.f);
}

}  // namespace Platform
