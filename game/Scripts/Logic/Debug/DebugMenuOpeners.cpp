/*
 * Opens one debug menu in two ways, by a key that toggles it and by a press held for a set time,
 * both through OpenMenu. The entry page only links to the ads and tools pages.
 */
#include "game/Scripts/Logic/Debug/DebugMenuOpeners.h"

#include "game/Scripts/Logic/Debug/DebugPageAds.h"
#include "game/Scripts/Logic/Debug/DebugPageTools.h"
#include "platform/debug/DebugMenu.h"
#include "platform/device/Input.h"
#include "platform/fields/Fields.h"
#include "platform/tween/Tweens.h"

namespace Game {

using namespace Platform;

namespace {

const Registration<DebugMenuKey, DebugMenuLongPress> kRegistration;

class EntryPage final : public DebugPage {
public:
    std::string Title() const override { return "Debug"; }

    void Initialize() override {
        AddPageLink<DebugPageAds>();
        AddPageLink<DebugPageTools>();
    }
};

// Does nothing while the menu is open, so a second opener can't stack another entry page on the
// first.
void OpenMenu() {
    if (!DebugMenu::isOpen()) {
        DebugMenu::Push(std::make_unique<EntryPage>());
    }
}

}  // namespace

void DebugMenuKey::Describe(Fields<DebugMenuKey>& fields) {
    fields.Add("_key", &DebugMenuKey::_key);
}

void DebugMenuKey::OnFrame() {
    if (!Input::WasKeyPressed(_key)) {
        return;
    }
    if (DebugMenu::isOpen()) {
        DebugMenu::Close();
    } else {
        OpenMenu();
    }
}

void DebugMenuLongPress::Describe(Fields<DebugMenuLongPress>& fields) {
    fields.Add("_seconds", &DebugMenuLongPress::_seconds);
}

void DebugMenuLongPress::OnPointerDown(const Pointer&) {
    // Dropping the old timer first leaves only one running if a second finger lands before the
    // first lifts.
    _timer.Kill();
    _timer = Tweens::After(_seconds, {this, [] { OpenMenu(); }}).Unscaled();
}

}  // namespace Game
