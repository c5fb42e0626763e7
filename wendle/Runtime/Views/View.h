#pragma once

#include <memory>
#include <vector>

#include "platform/fields/WiredEvent.h"
#include "platform/flow/Flow.h"
#include "platform/tween/Sequence.h"
#include "wendle/Runtime/Components/CachedComponent.h"
#include "wendle/Runtime/Views/ViewExtra.h"

namespace Platform {
class UiGroup;
}  // namespace Platform

namespace Wendle {

class ViewTransitionEntity;

/// A screen. It goes on the root of a template, beside a `UiGroup`, and is opened with `ViewHelper`.
///
/// Its transition is one sequence of length 1 on unscaled time, played forwards to open or show and backwards to close
/// or hide. A transition that starts while another runs cancels that one, whose end event then never comes.
class View : public CachedComponent {
public:
    static void Describe(Platform::Fields<View>& fields);

    void Open();

    /// Does nothing when it is closing already.
    void Close();

    /// Another view has covered it.
    void Block();

    /// It is on top again.
    void Reveal();

    Platform::Flow<> ProcessOpen(bool isShow);
    Platform::Flow<> ProcessClose(bool isHiding);
    void ConstructSequence();

    /// For authoring: lists every entity below the view as one of its own.
    void GetTransitionEntities();

    const Platform::Sequence& sequence() const { return _sequence; }
    bool hideOnBlock() const { return _hideOnBlock; }
    bool interactable() const;
    void SetInteractable(bool interactable);

    Platform::WiredEvent<>& onOpenStart() { return _onOpenStart; }
    Platform::WiredEvent<>& onOpenEnd() { return _onOpenEnd; }
    Platform::WiredEvent<>& onCloseStart() { return _onCloseStart; }
    Platform::WiredEvent<>& onCloseEnd() { return _onCloseEnd; }
    Platform::WiredEvent<>& onShowStart() { return _onShowStart; }
    Platform::WiredEvent<>& onShowEnd() { return _onShowEnd; }
    Platform::WiredEvent<>& onHideStart() { return _onHideStart; }
    Platform::WiredEvent<>& onHideEnd() { return _onHideEnd; }

private:
    void OnWake() override;

    Platform::Flow<> PlayForward(bool isShow);
    Platform::Flow<> PlayBackward(bool isHiding);
    Platform::Flow<> Track(Platform::Flow<> transition);

    float _openDuration = 0.3f;   ///< Seconds.
    float _closeDuration = 0.3f;  ///< Seconds.
    std::vector<std::unique_ptr<ViewExtra>> _extras;
    bool _hideOnBlock = false;
    std::vector<Platform::Ref<ViewTransitionEntity>> _transitionEntities;
    Platform::WiredEvent<> _onOpenStart;
    Platform::WiredEvent<> _onOpenEnd;
    Platform::WiredEvent<> _onCloseStart;
    Platform::WiredEvent<> _onCloseEnd;
    Platform::WiredEvent<> _onShowStart;
    Platform::WiredEvent<> _onShowEnd;
    Platform::WiredEvent<> _onHideStart;
    Platform::WiredEvent<> _onHideEnd;
    Platform::FlowHandle _cancelToken;
    Platform::Sequence _sequence;
    Platform::Ref<Platform::UiGroup> _uiGroup;
    bool _isClosing = false;
};

}  // namespace Wendle
