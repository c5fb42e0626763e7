#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Object.h"

namespace Platform {

class DebugPage;

/// One row of a page.
struct DebugItem {
    enum class Kind { Value, Text, Switch, Button, Link };

    Kind kind;
    std::string title;
    std::function<std::string()> read;  ///< Value and Text.
    std::function<bool()> isOn;         ///< Switch.
    std::function<void()> onClick;
};

/// One page of the `DebugMenu`. A subclass gives its title and adds its rows:
///
///     void Initialize() override {
///         AddValue("Frame", Clock::frame);
///         AddButton("Slow down", [] { Clock::SetTimeScale(0.2f); });
///     }
///
/// What a row shows is read again in every frame.
class DebugPage : public Object {
public:
    virtual std::string Title() const = 0;

    /// Runs once, when the page is opened.
    virtual void Initialize() = 0;

    const std::vector<DebugItem>& items() const { return _items; }

    /// Has the menu show the items as they are now.
    void Reload() { _needsReload = true; }

    // For the menu.

    bool TakeReload() { return std::exchange(_needsReload, false); }

protected:
    /// `read` gives a text, a truth value or a number.
    template <class Read>
    void AddValue(std::string title, Read read) {
        Add({DebugItem::Kind::Value, std::move(title), [read] { return Spell(read()); }});
    }

    /// A block of several lines.
    void AddText(std::function<std::string()> read);
    void AddSwitch(std::string title, std::function<bool()> isOn, std::function<void(bool)> set);
    void AddButton(std::string title, std::function<void()> onClick);

    /// A link with the page's own title. The page is made from `arguments` each time it is opened.
    template <class Page, class... Arguments>
    void AddPageLink(Arguments... arguments) {
        AddLink([arguments...] { return std::make_unique<Page>(arguments...); });
    }

private:
    static std::string Spell(std::string text) { return text; }
    static std::string Spell(bool value) { return value ? "Yes" : "No"; }
    static std::string Spell(double number);

    template <std::integral Integer>
    static std::string Spell(Integer number) {
        return std::to_string(number);
    }

    void AddLink(std::function<std::unique_ptr<DebugPage>()> make);
    void Add(DebugItem item) { _items.push_back(std::move(item)); }

    std::vector<DebugItem> _items;
    bool _needsReload = false;
};

}  // namespace Platform
