#pragma once

// The UI as a whole. A screen is a tree of objects that each have a `UiRect`, and any of:
//   `Image`, `Label`, `Rays`               what is drawn; those marked `_isTarget` stop fingers
//   `Button`, `Slider`, `Joystick`         controls, and `KeyBinding` to work them with keys
//   `RowLayout`, `GridLayout`              place the children
//   `ScrollView`, `ScrollGrid`             lists
//   `UiGroup`, `UiClip`, `Canvas`          fade, clip and layer everything below
//   `SharedTextSize`                       one size for the labels of one name, as in a row of tiles
// `Pointer.h` has the events for controls of one's own.

#include <vector>

#include "platform/core/Ref.h"
#include "platform/math/Rect.h"

namespace Platform {

class Graphic;
class Label;
class Overlay;

struct UiHit {
    Ref<Graphic> target;          ///< Absent when the finger would fall through.
    bool isInteractable = false;  ///< False under a group that is not.
};

struct ShownLabel {
    Ref<Label> label;
    Rect pixels;  ///< What its letters cover and nothing hides.
};

class Ui {
public:
    /// The topmost target at a point of the screen.
    static UiHit HitTest(const Vector2& pixel);

    /// From the bottom up, the labels that show some text, even if something else is drawn over them.
    static std::vector<Ref<Label>> VisibleLabels();

    /// From the bottom up, the labels whose letters a person could see, each with the box around the part that shows:
    /// clips and the solid plain panels drawn over a label hide it, but the window's edge does not, so that a label
    /// that runs off it is found. A panel that reaches the window's edge hides what lies past it as well.
    static std::vector<ShownLabel> ShownLabels();

    // For the engine.

    /// Sends this frame's pointer events.
    static void Step();
    static void Draw(Overlay& overlay);
};

}  // namespace Platform
