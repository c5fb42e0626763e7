/*
 * Records where its object has been and draws the points as a ribbon that narrows and fades with
 * age. Points are added and dropped late in the frame, oldest first in the list, and drawing only
 * reads them.
 */
#include "platform/render/Trail.h"

#include <cmath>

#include "platform/core/Clock.h"
#include "platform/fields/Fields.h"
#include "platform/render/DrawList.h"
#include "platform/scene/Transform.h"

namespace Platform {

const Registration<Trail> kRegistration;

void Trail::Describe(Fields<Trail>& fields) {
    fields.Add("_color", &Trail::_color);
    fields.Add("_width", &Trail::_width);
    fields.Add("_duration", &Trail::_duration);
}

void Trail::OnShow() {
    // A point a frame at most: the ribbon then never needs more room in play, at this frame rate or below.
    constexpr float kFramesPerSecond = 120.f;
    Clear();
    _points.reserve(static_cast<size_t>(std::ceil(_duration * kFramesPerSecond)) + 1);
}

void Trail::OnLateFrame() {
    constexpr float kShortestStep = 0.02f;
    // Old points go even while the object rests, so a resting trail shrinks away.
    std::erase_if(_points, [this](const Point& point) { return Clock::time() - point.time > _duration; });
    if (_points.empty() || Distance(_points.back().position, transform()->position()) > kShortestStep) {
        _points.push_back({transform()->position(), Clock::time()});
    }
}

void Trail::Draw(DrawList& list) const {
    struct Rung {
        Vector3 left;
        Vector3 right;
        Color color;
    };
    const auto rungAt = [&](size_t index) {
        const Point& point = _points[index];
        // The direction runs between both neighbours, or from the point itself at either end.
        const Vector3 along =
            _points[std::min(index + 1, _points.size() - 1)].position - _points[index > 0 ? index - 1 : 0].position;
        const float youth = Clamp01(1.f - static_cast<float>(list.time() - point.time) / _duration);
        // At right angles to the path and the line of sight, so the ribbon faces the eye. Halfway
        // through its duration a point has half the width and half the alpha.
        const Vector3 side = Normalized(Cross(along, point.position - list.view().position())) * (_width * youth / 2.f);
        return Rung{point.position - side, point.position + side, _color.WithAlpha(_color.a * youth)};
    };
    // The points are already in world space.
    list.flats().SetTransform(Matrix{1.f}, 1.f);
    // Fewer than two points draw nothing.
    for (size_t index = 1; index < _points.size(); ++index) {
        const Rung from = rungAt(index - 1);
        const Rung to = rungAt(index);
        list.flats().DrawTriangle({from.left, from.right, to.right}, {from.color, from.color, to.color});
        list.flats().DrawTriangle({from.left, to.right, to.left}, {from.color, to.color, to.color});
    }
}

}  // namespace Platform
