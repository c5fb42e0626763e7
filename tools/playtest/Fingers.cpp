/*
 * Finds things on the screen by their text or name and touches them through the input queue.
 * Searches go from labels to object names to a pixel, and hit tests tell whether a finger at that
 * pixel would reach the control. A tap runs the frames it needs by itself, whereas the stick only
 * queues its touch and leaves the frames to the caller.
 */
#include "tools/playtest/Fingers.h"

#include <algorithm>

#include "platform/device/Input.h"
#include "platform/scene/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/Label.h"
#include "platform/ui/Ui.h"
#include "platform/ui/UiRect.h"

namespace Playtest {
namespace {

using namespace Platform;

// Well clear of the numbers that a script gives its own fingers.
constexpr int kTapFinger = 1000;
// Differs from the tapping finger, so that a tap does not lift the stick.
constexpr int kStickFinger = 1001;

}  // namespace

Vector2 CentreOf(const Component& component) {
    // The component needs a UiRect on its own object, since the result is used unchecked.
    return component.GetComponent<UiRect>()->pixelCenter();
}

std::vector<std::string> VisibleTexts() {
    std::vector<std::string> texts;
    for (const Ref<Label>& label : Ui::VisibleLabels()) {
        texts.push_back(TextLayout::WithoutTags(label->text()));
    }
    return texts;
}

// Looks in the text both with and without tags, so a search may include a tag or run across one.
bool IsTextVisible(const std::string& text) {
    return std::ranges::any_of(Ui::VisibleLabels(), [&](const Ref<Label>& label) {
        return TextLayout::WithoutTags(label->text()).find(text) != std::string::npos ||
               label->text().find(text) != std::string::npos;
    });
}

Ref<UiRect> FindControl(const std::string& label) {
    Ref<UiRect> topmost;
    for (const Ref<Label>& visible : Ui::VisibleLabels()) {
        if (TextLayout::WithoutTags(visible->text()) == label) {
            // There is no early exit: labels come from the bottom up, so the last match is the
            // topmost.
            topmost = visible->uiRect();
        }
    }
    if (topmost) {
        return topmost;
    }
    // Where several have the name, one that a finger can reach is meant.
    for (const Ref<UiRect>& rect : World::FindAll<UiRect>()) {
        if (rect->name() != label) {
            continue;
        }
        const UiHit hit = Ui::HitTest(CentreOf(*rect));
        const auto own = rect->GetComponentsInChildren<Graphic>();
        // The first object of that name is kept as a fallback, and a later one replaces it only if
        // the hit test at its centre lands on one of its own graphics. Of three where only the
        // second can be reached, the second is returned; if none can, the first.
        if (!topmost || std::ranges::find(own, hit.target) != own.end()) {
            topmost = rect;
        }
    }
    return topmost;
}

std::optional<Vector2> Locate(const std::string& label) {
    const Ref<UiRect> control = FindControl(label);
    return control ? std::optional{CentreOf(*control)} : std::nullopt;
}

std::vector<Ref<Button>> ReachableButtons() {
    std::vector<Ref<Button>> buttons = World::FindAll<Button>();
    std::erase_if(buttons, [](const Ref<Button>& button) {
        const UiHit hit = Ui::HitTest(CentreOf(*button));
        // The hit graphic may be a child, such as the label, so its nearest button is compared. A
        // button whose centre is covered by something else drops out.
        return !hit.isInteractable || !hit.target || hit.target->GetComponentInParent<Button>() != button;
    });
    return buttons;
}

void TapAnyButton(Playthrough& game) {
    if (const std::vector<Ref<Button>> buttons = ReachableButtons(); !buttons.empty()) {
        Tap(game, CentreOf(*buttons[game.random().Next(static_cast<int>(buttons.size()))]));
    }
}

void Tap(Playthrough& game, const Vector2& pixel) {
    // Each phase gets a frame of its own, so a tap takes two frames and the game never sees down
    // and up in the same one.
    for (const Touch::Phase phase : {Touch::Phase::Down, Touch::Phase::Up}) {
        Input::PushTouch(kTapFinger, phase, pixel);
        game.RunFrame();
    }
}

bool HoldStick(const Vector2& deflection) {
    // It lands anew each time, since the joystick may have come or gone since the last.
    Input::PushTouch(kStickFinger, Touch::Phase::Cancel, {});
    // Letting go succeeds even without a joystick, as there is nothing to find.
    if (deflection == Vector2{}) {
        return true;
    }
    const Ref<Joystick> joystick = World::Find<Joystick>();
    if (joystick) {
        Input::PushTouch(kStickFinger, Touch::Phase::Down, joystick->PixelFor(deflection));
    }
    return static_cast<bool>(joystick);
}

}  // namespace Playtest
