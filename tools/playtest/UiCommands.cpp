// Commands that read and touch the screen.

#include <stdexcept>

#include "platform/ui/Ui.h"
#include "platform/ui/UiGroup.h"
#include "tools/playtest/Command.h"
#include "tools/playtest/Fingers.h"

namespace Playtest {
namespace {

using namespace Platform;

constexpr double kLongestTransition = 1.;  ///< Seconds.

/// Whether a control is there, and neither its own screen nor the one over it is in a transition.
bool HasSettled(Ref<UiRect> control) {
    if (!control) {
        return false;
    }
    const Ref<UiGroup> group = control->GetComponentInParent<UiGroup>();
    const UiHit hit = Ui::HitTest(control->pixelCenter());
    return (!group || group->interactable()) && (!hit.target || hit.isInteractable);
}

const Command kTexts("texts", [](Playthrough&, const Arguments&, Data& reply) {
    Data texts = Data::List();
    for (std::string& text : VisibleTexts()) {
        texts.items.push_back(Data::Text(std::move(text)));
    }
    reply.Set("texts", std::move(texts));
});

const Command kUntilText("until text", [](Playthrough& game, const Arguments& arguments, Data&) {
    Await(game, "the text", arguments.Patience(1), [&] { return IsTextVisible(arguments.Text(0)); });
});

const Command kUntilNoText("until no-text", [](Playthrough& game, const Arguments& arguments, Data&) {
    Await(game, "the text to go", arguments.Patience(1), [&] { return !IsTextVisible(arguments.Text(0)); });
});

const Command kTap("tap", [](Playthrough& game, const Arguments& arguments, Data&) {
    // Like a person, it lets a screen that is still opening settle first.
    game.RunUntil([&] { return HasSettled(FindControl(arguments.Text(0))); }, kLongestTransition);
    const std::optional<Vector2> pixel = Locate(arguments.Text(0));
    if (!pixel) {
        throw std::runtime_error("no visible label has that text, and no UI object that name");
    }
    Tap(game, *pixel);
});

const Command kStick("stick", [](Playthrough&, const Arguments& arguments, Data&) {
    if (!HoldStick({arguments.Number(0), arguments.Number(1)})) {
        throw std::runtime_error("no joystick is showing");
    }
});

}  // namespace
}  // namespace Playtest
