#pragma once

#include <memory>
#include <vector>

#include "wendle/Runtime/Components/CachedComponent.h"
#include "wendle/Runtime/Views/ViewTransition.h"

namespace Platform {
class UiRect;
}  // namespace Platform

namespace Wendle {

class View;

/// An element that takes part in its view's transition. The view lists it in `_transitionEntities`.
class ViewTransitionEntity : public CachedComponent {
public:
    static void Describe(Platform::Fields<ViewTransitionEntity>& fields);

    Platform::Ref<Platform::UiRect> uiRect();
    void Apply(View& view);

private:
    // Both are fractions of the view's transition.
    float _duration = 1.f;
    float _insertTime = 0.f;  ///< At 0 it starts with the element listed before it.
    std::vector<std::unique_ptr<ViewTransition>> _transitions;
    Platform::Ref<Platform::UiRect> _uiRect;
};

}  // namespace Wendle
