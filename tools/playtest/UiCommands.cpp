// Commands that read and touch the screen.

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "platform/device/Screen.h"
#include "platform/render/TextLayout.h"
#include "platform/ui/Label.h"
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

Data ToData(const std::vector<ShownLabel>& shown) {
    const auto number = [](float value) { return Data::Number(std::round(value * 100.f) / 100.f); };
    Data labels = Data::List();
    for (const auto& [label, box] : shown) {
        labels.items.push_back(
            Data::Map()
                .Set("text", Data::Text(TextLayout::WithoutTags(label->text())))
                .Set("rect", Data::List({number(box.x), number(box.y), number(box.width), number(box.height)}))
                .Set("path", Data::Text(label->sceneObject()->Path())));
    }
    return labels;
}

/// Its first line, cut short, and where it is.
std::string Describe(const ShownLabel& shown) {
    constexpr size_t kLongest = 40;
    std::string text = TextLayout::WithoutTags(shown.label->text());
    if (const size_t end = std::min(text.find('\n'), kLongest); end < text.size()) {
        text = text.substr(0, end) + "...";
    }
    const Rect& box = shown.pixels;
    return fmt::format("\"{}\" at [{:.0f}, {:.0f}, {:.0f}, {:.0f}] ({})", text, box.x, box.y, box.width, box.height,
                       shown.label->sceneObject()->Path());
}

/// Each label that a person could see, with the box that its letters cover in pixels, past the window's edge if they
/// run off it. `path` says which one it is.
const Command kLabels("labels", [](Playthrough&, const Arguments&, Data& reply) {
    reply.Set("labels", ToData(Ui::ShownLabels()));
});

/// Fails when two of the labels that `labels` gives cover each other, even in part, or one reaches past the window.
/// A label's own outline and shadow are not labels, so letters that touch only through them pass.
const Command kLabelsApart("labels apart", [](Playthrough&, const Arguments&, Data& reply) {
    const std::vector<ShownLabel> shown = Ui::ShownLabels();
    const Rect window = Rect::Between({}, Vector2{Screen::size()});
    std::vector<std::string> faults;
    for (size_t index = 0; index < shown.size(); ++index) {
        if (!window.Contains(shown[index].pixels)) {
            faults.push_back(Describe(shown[index]) +
                             fmt::format(" runs off the {}x{} window", Screen::width(), Screen::height()));
        }
        for (size_t other = 0; other < index; ++other) {
            if (!shown[index].pixels.Intersection(shown[other].pixels).isEmpty()) {
                faults.push_back(Describe(shown[index]) + " covers " + Describe(shown[other]));
            }
        }
    }
    reply.Set("labels", ToData(shown));
    if (!faults.empty()) {
        throw std::runtime_error(fmt::format("{}", fmt::join(faults, "; ")));
    }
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
