#pragma once

#include <optional>
#include <string_view>

#include "platform/core/RunState.h"
#include "platform/math/Rect.h"

namespace Platform {

enum class ScreenOrientation { AutoRotation, Landscape, Portrait };

/// What the game is shown on, in pixels from the bottom left.
class Screen {
public:
    static Vector2Int size() { return state().size; }
    static int width() { return size().x; }
    static int height() { return size().y; }

    /// The part that no notch or rounded corner covers.
    static Rect safeArea() { return state().safeArea; }

    /// 160 where the device does not say.
    static float dpi() { return state().dpi > 0.f ? state().dpi : 160.f; }

    /// Never `AutoRotation`.
    static ScreenOrientation orientation() {
        return width() >= height() ? ScreenOrientation::Landscape : ScreenOrientation::Portrait;
    }

    // For the host.

    /// Reads a size such as "1280x720". Nothing when the text is anything else, or no screen could be that size.
    static std::optional<Vector2Int> ParseSize(std::string_view text);

    /// Also makes all of the screen safe.
    static void SetSize(const Vector2Int& size) {
        state().size = size;
        state().safeArea = Rect::Between({}, Vector2{size});
    }

    static void SetSafeArea(const Rect& area) { state().safeArea = area; }
    static void SetDpi(float dpi) { state().dpi = dpi; }

private:
    struct State {
        Vector2Int size{1280, 720};
        Rect safeArea{0.f, 0.f, 1280.f, 720.f};
        float dpi = 0.f;
    };

    static State& state() { return RunState<State>::Get(); }
};

}  // namespace Platform
