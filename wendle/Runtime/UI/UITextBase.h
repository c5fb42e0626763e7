#pragma once

#include "platform/scene/Component.h"

namespace Platform {
class Label;
}  // namespace Platform

namespace Wendle {

/// The base of a component that writes to the label on its object.
class UITextBase : public Platform::Component {
public:
    Platform::Ref<Platform::Label> text();

protected:
    void OnWake() override { text(); }

private:
    Platform::Ref<Platform::Label> _text;
};

}  // namespace Wendle
