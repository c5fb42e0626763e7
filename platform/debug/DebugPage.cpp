/*
 * Turns each kind of row into a `DebugItem` whose callbacks the menu's rows call later.
 */
#include "platform/debug/DebugPage.h"

#include <fmt/core.h>

#include "platform/debug/DebugMenu.h"

namespace Platform {

void DebugPage::AddText(std::function<std::string()> read) {
    Add({.kind = DebugItem::Kind::Text, .read = std::move(read)});
}

void DebugPage::AddSwitch(std::string title, std::function<bool()> isOn, std::function<void(bool)> set) {
    // Copies both callbacks before `isOn` is moved away below, and asks for the state at the time
    // of the click.
    const auto flip = [isOn, set] { set(!isOn()); };
    Add({.kind = DebugItem::Kind::Switch, .title = std::move(title), .isOn = std::move(isOn), .onClick = flip});
}

void DebugPage::AddButton(std::string title, std::function<void()> onClick) {
    Add({.kind = DebugItem::Kind::Button, .title = std::move(title), .onClick = std::move(onClick)});
}

std::string DebugPage::Spell(double number) {
    return fmt::format("{:.2f}", number);
}

void DebugPage::AddLink(std::function<std::unique_ptr<DebugPage>()> make) {
    // Makes one page here just for its title and drops it without `Initialize`; each click makes
    // another.
    Add({.kind = DebugItem::Kind::Link, .title = make()->Title(), .onClick = [make] { DebugMenu::Push(make()); }});
}

}  // namespace Platform
