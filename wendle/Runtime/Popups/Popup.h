#pragma once

#include <memory>
#include <vector>

#include "platform/fields/WiredEvent.h"
#include "wendle/Runtime/Components/CachedComponent.h"
#include "wendle/Runtime/Popups/PopupAnimation.h"

namespace Platform {
class UiGroup;
}  // namespace Platform

namespace Wendle {

/// A light dialog, apart from the stack of views. It opens when it is enabled, and closes by playing that backwards.
/// It goes on the root of a template, beside a `UiGroup`.
class Popup : public CachedComponent {
public:
    static void Describe(Platform::Fields<Popup>& fields);

    /// Ignored while locked. Like `CloseForced`, also while it is opening or closing.
    void Close();
    void CloseForced() { ProcessClose(); }

    /// Whether it heeds the Escape key. This hides `Component::SetEnabled`.
    void SetEnabled(bool isEnabled) { _isEnabled = isEnabled; }

    /// For authoring: stretches it over its parent.
    void SetupUiRect();

    bool isLocked() const { return _isLocked; }
    void SetIsLocked(bool isLocked) { _isLocked = isLocked; }
    bool deactiveOnClosed() const { return _deactiveOnClosed; }
    float openDuration() const { return _openDuration; }
    float closeDuration() const { return _closeDuration; }
    Platform::Ref<Platform::UiGroup> uiGroup() const { return _uiGroup; }
    const Platform::Sequence& sequence() const { return _sequence; }

    Platform::WiredEvent<>& onOpenStart() { return _onOpenStart; }
    Platform::WiredEvent<>& onOpenEnd() { return _onOpenEnd; }
    Platform::WiredEvent<>& onCloseStart() { return _onCloseStart; }

    /// Comes whenever it is disabled, by its close or by anything else.
    Platform::WiredEvent<>& onCloseEnd() { return _onCloseEnd; }

private:
    void OnWake() override;
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;

    void ConstructSequence();
    void ProcessClose();
    void Sequence_OnStepComplete();

    float _openDuration = 0.2f;   ///< Seconds.
    float _closeDuration = 0.2f;  ///< Seconds.
    bool _isLocked = false;
    bool _deactiveOnClosed = false;  ///< It is then kept for reuse, and not destroyed.
    std::vector<std::unique_ptr<PopupAnimation>> _animations;
    Platform::WiredEvent<> _onOpenStart;
    Platform::WiredEvent<> _onOpenEnd;
    Platform::WiredEvent<> _onCloseStart;
    Platform::WiredEvent<> _onCloseEnd;
    bool _isOpening = false;  ///< From the start of an open to the start of a close.
    bool _isEnabled = false;
    Platform::Sequence _sequence;
    Platform::Ref<Platform::UiGroup> _uiGroup;
};

}  // namespace Wendle
