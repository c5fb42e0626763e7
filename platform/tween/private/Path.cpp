/*
 * Turns a start and a list of points into samples, each with its distance from the start along the
 * line. The constructor lays them out in order through `Add`, and `At` searches them by distance,
 * so equal steps of progress cover equal lengths however unevenly the points are spread.
 */
#include "platform/tween/private/Path.h"

#include <algorithm>

namespace Platform {
namespace {

Vector3 Bezier(const Vector3& from, const Vector3& first, const Vector3& second, const Vector3& to, float t) {
    const float u = 1.f - t;
    return u * u * u * from + 3.f * u * u * t * first + 3.f * u * t * t * second + t * t * t * to;
}

}  // namespace

Path::Path(const Vector3& start, const std::vector<Vector3>& points, PathType type, int resolution) {
    _samples.push_back({start, 0.f});
    const auto addCurve = [&](const Vector3& first, const Vector3& second, const Vector3& to) {
        // A copy, because `Add` grows the vector and may move its elements.
        const Vector3 from = _samples.back().point;
        for (int piece = 1; piece < resolution; ++piece) {
            Add(Bezier(from, first, second, to, static_cast<float>(piece) / static_cast<float>(resolution)));
        }
        Add(to);
    };
    const int count = static_cast<int>(points.size());
    // Indices off either end repeat the start or the last point, which gives the outermost
    // Catmull-Rom pieces their missing neighbours.
    const auto point = [&](int index) { return index < 0 ? start : points[std::min(index, count - 1)]; };
    for (int index = 0; index < count; index += type == PathType::CubicBezier ? 3 : 1) {
        switch (type) {
            case PathType::Linear:
                Add(point(index));
                break;
            case PathType::CatmullRom:
                addCurve(point(index - 1) + (point(index) - point(index - 2)) / 6.f,
                         point(index) - (point(index + 1) - point(index - 1)) / 6.f, point(index));
                break;
            case PathType::CubicBezier:
                addCurve(point(index + 1), point(index + 2), point(index));
                break;
        }
    }
}

void Path::Add(const Vector3& point) {
    const Sample last = _samples.back();
    _samples.push_back({point, last.distance + Distance(last.point, point)});
}

Vector3 Path::At(float progress) const {
    // Progress 2.25 is shifted by two whole start-to-end offsets and then stands a quarter of the
    // way along.
    const float laps = progress > 1.f ? std::floor(progress) : 0.f;
    const Vector3 offset = (_samples.back().point - start()) * laps;
    const float distance = std::max(0.f, progress - laps) * _samples.back().distance;
    // Finds the first sample strictly farther on, so the two interpolated between are never at the
    // same distance, even where points coincide.
    const auto next = std::ranges::upper_bound(_samples, distance, {}, &Sample::distance);
    if (next == _samples.end()) {
        return _samples.back().point + offset;
    }
    const Sample& last = *(next - 1);
    return Lerp(last.point, next->point, InverseLerp(last.distance, next->distance, distance)) + offset;
}

}  // namespace Platform
