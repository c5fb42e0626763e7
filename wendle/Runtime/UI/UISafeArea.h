#pragma once

#include "platform/device/Screen.h"
#include "platform/scene/Component.h"

namespace Platform {
class UiRect;
}  // namespace Platform

namespace Wendle {

/// Anchors its rectangle to the part of the screen that no notch covers. Its parent must span the screen.
class UISafeArea : public Platform::Component {
public:
    static void Describe(Platform::Fields<UISafeArea>& fields);

    Platform::Ref<Platform::UiRect> uiRect();
    void Refresh();

private:
    void OnEnable() override { Refresh(); }
    void OnFrame() override;
    void ApplySafeArea(Platform::Rect area);

    bool _conformX = true;
    bool _conformY = true;
    bool _refreshOnUpdate = false;
    bool _logging = false;  ///< It has nothing to log.
    Platform::Ref<Platform::UiRect> _uiRect;
    Platform::Rect _lastSafeArea;
    Platform::Vector2Int _lastScreenSize;
    Platform::ScreenOrientation _lastOrientation = Platform::ScreenOrientation::AutoRotation;
};

}  // namespace Wendle
