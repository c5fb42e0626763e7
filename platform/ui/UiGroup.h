#pragma once

#include "platform/ui/UiModifier.h"

namespace Platform {

/// Fades, or switches off the controls of, everything on and below its object.
class UiGroup final : public UiModifier {
public:
    static void Describe(Fields<UiGroup>& fields);

    float alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = Clamp01(alpha); }

    /// When false, its targets still stop a finger but tell nobody.
    bool interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }

    /// When false, fingers pass through to what lies below.
    void SetTakesTouches(bool takesTouches) { _takesTouches = takesTouches; }

    void Modify(UiState& state) const override;

private:
    float _alpha = 1.f;
    bool _interactable = true;
    bool _takesTouches = true;
};

}  // namespace Platform
