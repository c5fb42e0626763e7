/*
 * Turns the device's safe area into anchors for a rectangle. `Refresh` runs when the component is
 * enabled, and each frame if `_refreshOnUpdate` is set, but goes on to `ApplySafeArea` only when
 * the area, screen size or orientation has changed.
 */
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

// The safe area is in the window's pixels, and a window narrower than the screen has bars that a notch may fall in:
// there the screen is safe to its edge.
void UISafeArea::ApplySafeArea(Rect area) {
    _lastSafeArea = area;
    const Vector2 screen{Screen::size()};
    // Nothing can be worked out from an empty screen. The size has been stored by then, so a real
    // one later counts as a change and is applied.
    if (screen.x <= 0.f || screen.y <= 0.f) {
        return;
    }
    const Rect units = UiRect::screenRect();
    const auto fraction = [&](const Vector2& pixel) {
        // If the units run from -200 to 200 and a pixel falls at -180, its share is 20 / 400 =
        // 0.05. Clamping brings points beyond the window back to its edge.
        const Vector2 share = (UiRect::PixelsToUnits(pixel) - units.min()) / units.size();
        return Vector2{Clamp01(share.x), Clamp01(share.y)};
    };
    UiAnchors anchors{fraction(area.min()), fraction(area.max())};
    // An axis that does not conform spans the whole parent.
    if (!_conformX) {
        anchors.min.x = 0.f;
        anchors.max.x = 1.f;
    }
    if (!_conformY) {
        anchors.min.y = 0.f;
        anchors.max.y = 1.f;
    }
    // An inverted area leaves the anchors as they were.
    if (anchors.min.x <= anchors.max.x && anchors.min.y <= anchors.max.y) {
        uiRect()->SetAnchors(anchors);
    }
}

}  // namespace Wendle
