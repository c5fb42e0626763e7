#pragma once

#include "platform/tween/Tween.h"
#include "wendle/Runtime/UI/Backdrop.h"

namespace Wendle {

class View;

/// An effect that spans a view's whole transition.
class ViewExtra : public Platform::Object {
public:
    virtual std::string displayName() const { return {}; }
    virtual Platform::Tween GetTween(View& /*view*/, float /*duration*/) { return {}; }

    void Apply(View& view);
};

/// Dims what lies behind the view and stops fingers from reaching it.
class ViewExtraBackground : public ViewExtra, public Backdrop {
public:
    ViewExtraBackground() : Backdrop(0.8f) {}

    static void Describe(Platform::Fields<ViewExtraBackground>& fields);

    std::string displayName() const override { return "Background"; }
    Platform::Tween GetTween(View& view, float duration) override;
};

}  // namespace Wendle
