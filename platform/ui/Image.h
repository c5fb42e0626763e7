#pragma once

#include "platform/ui/Graphic.h"

namespace Platform {

class Sprite;

enum class FillMethod {
    Horizontal,  ///< Cut off, from the left.
    Vertical,    ///< Cut off, from the bottom.
    Radial,      ///< Cut off, clockwise from the top.
    Bar,         ///< Grows from the left and keeps both round ends.
};

enum class ImageFit {
    Stretch,
    Inside,  ///< Keeps the picture's shape and shows all of it.
    Cover,   ///< Keeps the picture's shape and crops what does not fit.
};

/// A rectangle of colour or of a picture, with corners as round as asked.
class Image final : public Graphic {
public:
    static void Describe(Fields<Image>& fields);

    Ref<Sprite> sprite() const { return _sprite; }
    void SetSprite(Ref<Sprite> sprite) { _sprite = sprite; }
    void SetFit(ImageFit fit) { _fit = fit; }

    /// How much of it shows, from 0 to 1.
    float fill() const { return _fill; }
    void SetFill(float fill) { _fill = Clamp01(fill); }

    void Draw(Overlay& overlay, const Rect& rect, const Color& tint) const override;

private:
    Ref<Sprite> _sprite;
    ImageFit _fit = ImageFit::Inside;
    float _borderScale = 0.f;  ///< Above 0 the picture is nine-sliced, at this many units to a pixel of its border.
    Color _shade;              ///< Multiplies the colour more and more towards the bottom.
    float _radius = 0.f;       ///< Half the shorter side, or more, gives a pill or a disc.
    float _stroke = 0.f;       ///< Above 0, only a rim this wide is drawn.
    float _softness = 0.f;     ///< Blurs the edge over this width.
    float _lip = 0.f;          ///< A darker edge this deep shows below it.
    float _shadow = 0.f;       ///< A shadow falls this far below it.
    float _fill = 1.f;
    FillMethod _fillMethod = FillMethod::Horizontal;
    bool _isFillReversed = false;
};

}  // namespace Platform
