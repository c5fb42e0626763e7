#pragma once

#include "platform/debug/DebugPage.h"
#include "platform/scene/Component.h"

namespace Platform {

class Label;
class ScrollView;

/// A stack of `DebugPage`s over the game, which runs on beneath it. It exists only while it is open, and stays through
/// scene changes. Its looks are under `assets/Debug`.
///
///     DebugMenu::Push(std::make_unique<TimePage>());
class DebugMenu final : public Component {
public:
    static void Describe(Fields<DebugMenu>& fields);

    /// Shows the page, and opens the menu if need be.
    static void Push(std::unique_ptr<DebugPage> page);
    static void Close();
    static bool isOpen();

private:
    void OnFrame() override;
    void Back();
    void Dismiss() { Close(); }
    void ShowTopPage();

    Ref<Label> _title;
    Ref<SceneObject> _backButton;
    Ref<ScrollView> _scrollView;
    Ref<Transform> _rows;

    std::vector<std::unique_ptr<DebugPage>> _pages;
};

}  // namespace Platform
