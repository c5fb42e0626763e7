#pragma once

#include "platform/debug/DebugPage.h"
#include "platform/scene/Component.h"

namespace Platform {

class Label;

/// Shows one item of a debug page and keeps it up to date. Each kind of row has only the parts that it needs.
class DebugRow final : public Component {
public:
    static void Describe(Fields<DebugRow>& fields);

    void Show(DebugItem item);

private:
    void OnFrame() override { Refresh(); }
    void Refresh();

    Ref<Label> _title;
    Ref<Label> _value;
    Ref<SceneObject> _on;
    Ref<SceneObject> _off;

    DebugItem _item{};
};

}  // namespace Platform
