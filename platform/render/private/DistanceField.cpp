#include "platform/render/private/DistanceField.h"

#include <algorithm>
#include <vector>

namespace Platform {
namespace {

/// The distance, in samples, from the middle of each texel to the nearest sample on the wanted side of the edge.
/// Squared distance separates by axis, so the nearest in each column is found first and then the best column.
std::vector<float> DistancesTo(bool inside, std::span<const uint8_t> coverage, const Vector2Int& size, int step,
                               int limit) {
    const Vector2Int samples = size * step;
    const auto far = static_cast<float>(limit);
    std::vector<float> inColumn(coverage.size(), far);
    for (size_t index = 0; index < coverage.size(); ++index) {
        if ((coverage[index] >= 128) == inside) {
            inColumn[index] = 0.f;
        } else if (index >= static_cast<size_t>(samples.x)) {
            inColumn[index] = std::min(far, inColumn[index - samples.x] + 1.f);
        }
    }
    for (int index = samples.x * (samples.y - 1) - 1; index >= 0; --index) {
        inColumn[index] = std::min(inColumn[index], inColumn[index + samples.x] + 1.f);
    }

    std::vector<float> distances;
    distances.reserve(size.x * size.y);
    for (int y = step / 2; y < samples.y; y += step) {
        const float* row = &inColumn[y * samples.x];
        for (int x = step / 2; x < samples.x; x += step) {
            float best = row[x] * row[x];
            for (int gap = 1; static_cast<float>(gap * gap) < best; ++gap) {
                const float nearest = std::min(row[std::max(x - gap, 0)], row[std::min(x + gap, samples.x - 1)]);
                best = std::min(best, static_cast<float>(gap * gap) + nearest * nearest);
            }
            distances.push_back(std::sqrt(best));
        }
    }
    return distances;
}

}  // namespace

Bitmap MakeDistanceField(std::span<const uint8_t> coverage, const Vector2Int& size, int samplesPerTexel, float reach) {
    const float range = reach * static_cast<float>(samplesPerTexel);
    const int limit = static_cast<int>(range) + 2;
    const std::vector<float> toInside = DistancesTo(true, coverage, size, samplesPerTexel, limit);
    const std::vector<float> toOutside = DistancesTo(false, coverage, size, samplesPerTexel, limit);

    Bitmap field(size.x, size.y);
    for (size_t index = 0; index < toInside.size(); ++index) {
        // The edge runs half a sample short of the nearest sample across it.
        const float depth = toOutside[index] > 0.f ? toOutside[index] - 0.5f : 0.5f - toInside[index];
        const auto value = static_cast<uint8_t>(std::lround(Clamp01(0.5f + 0.5f * depth / range) * 255.f));
        field.data()[index] = {value, value, value, value};
    }
    return field;
}

}  // namespace Platform
