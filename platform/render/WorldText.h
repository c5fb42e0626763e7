#pragma once

#include "platform/render/FlatRenderer.h"
#include "platform/render/TextLayout.h"

namespace Platform {

/// Outlined text in the world, centred on its object.
class WorldText : public FlatRenderer {
public:
    static void Describe(Fields<WorldText>& fields);

    const std::string& text() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }

private:
    const TextLayout& layout() const;
    Rect area() const override;
    void DrawOn(Overlay& overlay, const Color& color) const override;

    std::string _text;
    float _size = 1.f;       ///< The height of a line.
    float _outline = 0.11f;  ///< As a share of the size.
    Color _outlineColor{0.118f, 0.145f, 0.314f};
    mutable TextLayout _layout;
};

}  // namespace Platform
