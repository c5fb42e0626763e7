/*
 * Turns a camera pose, a lens and a picture size into one matrix, six clipping planes and a zoom
 * factor, all computed once in the constructor. Both projections start from the same half height,
 * so the widening for narrow pictures reaches the matrix, the planes and the zoom alike.
 */
#include "platform/render/Viewpoint.h"

#include <cmath>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/matrix.hpp>

#include "platform/fields/Fields.h"

namespace Platform {

void Lens::Describe(Fields<Lens>& fields) {
    fields.Add("isOrthographic", &Lens::isOrthographic);
    fields.Add("fieldOfView", &Lens::fieldOfView);
    fields.Add("orthographicSize", &Lens::orthographicSize);
    fields.Add("nearClip", &Lens::nearClip);
    fields.Add("farClip", &Lens::farClip);
}

namespace {

/// How much taller than its middle band a picture of that shape is.
float TallerThanBand(float aspect) {
    // At an aspect of 2/3 this gives 2: the height doubles, and the width stays at 4/3 of the
    // band. Wider pictures get 1.
    return std::max(1.f, Lens::kNarrowestAspect / aspect);
}

}  // namespace

float Lens::HalfHeightAt(float distance, float aspect) const {
    const float band = isOrthographic ? orthographicSize : distance * std::tan(fieldOfView * kRadiansPerDegree / 2.f);
    return band * TallerThanBand(aspect);
}

Viewpoint::Viewpoint(const Vector3& position, const Quaternion& rotation, const Lens& lens, const Vector2& pixels)
    : _position(position), _rotation(rotation), _lens(lens), _pixels(pixels) {
    const float aspect = pixels.x / pixels.y;
    const float half = lens.HalfHeightAt(1.f, aspect);
    const float fieldOfView = 2.f * std::atan(half);
    const Matrix projection = lens.isOrthographic
                                  ? glm::ortho(-half * aspect, half * aspect, -half, half, lens.nearClip, lens.farClip)
                                  : glm::perspective(fieldOfView, aspect, lens.nearClip, lens.farClip);
    _toClipSpace = projection * Compose(Inverse(rotation) * -position, Inverse(rotation), Vector3{1.f});
    // The matrix entry is 1 / half, so a half height of 5 on 600 pixels gives 60 pixels per unit.
    _zoom = projection[1][1] * pixels.y / 2.f;

    const Matrix rows = glm::transpose(_toClipSpace);
    for (int index = 0; index < 6; ++index) {
        // Dividing by the normal's length turns plane.w into a true distance, which the sphere
        // tests compare with a radius.
        const Vector4 plane = index % 2 == 0 ? rows[3] + rows[index / 2] : rows[3] - rows[index / 2];
        _planes[index] = plane / Length(Vector3{plane});
    }
}

}  // namespace Platform
