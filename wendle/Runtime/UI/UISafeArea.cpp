#include "wendle/Runtime/UI/UISafeArea.h"

#include "platform/fields/Fields.h"
#include "platform/ui/UiRect.h"
#include "wendle/Runtime/Components/FetchComponent.h"

namespace Wendle {

using namespace Platform;

const Registration<UISafeArea> kRegistration;

void UISafeArea::Describe(Fields<UISafeArea>& fields) {
    fields.Add("_conformX", &UISafeArea::_conformX);
    fields.Add("_conformY", &UISafeArea::_conformY);
    fields.Add("_refreshOnUpdate", &UISafeArea::_refreshOnUpdate);
    fields.Add("_logging", &UISafeArea::_logging);
}

Ref<UiRect> UISafeArea::uiRect() {
    return FetchComponent(*this, _uiRect);
}

void UISafeArea::Refresh() {
    if (Screen::safeArea() == _lastSafeArea && Screen::size() == _lastScreenSize &&
        Screen::orientation() == _lastOrientation) {
        return;
    }
    _lastScreenSize = Screen::size();
    _lastOrientation = Screen::orientation();
    ApplySafeArea(Screen::safeArea());
}

void UISafeArea::OnFrame() {
    if (_refreshOnUpdate) {
        Refresh();
    }
}

void UISafeArea::ApplySafeArea(Rect area) {
    _lastSafeArea = area;
    const Vector2 screen{Screen::size()};
    if (!_conformX) {
        area.x = 0.f;
        area.width = screen.x;
    }
    if (!_conformY) {
        area.y = 0.f;
        area.height = screen.y;
    }
    if (screen.x <= 0.f || screen.y <= 0.f) {
        return;
    }
    const UiAnchors anchors{area.min() / screen, area.max() / screen};
    if (anchors.min.x >= 0.f && anchors.min.y >= 0.f && anchors.max.x >= 0.f && anchors.max.y >= 0.f) {
        uiRect()->SetAnchors(anchors);
    }
}

}  // namespace Wendle
