/*
 * Builds the alias tables once, so that a draw needs at most two random numbers however many
 * weights there are. The constructor checks and sums the weights, then Recalculate pairs slots
 * that are too light with slots that are too heavy.
 */
#include "game/Scripts/Logic/Collections/WeightTable.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace Game {

WeightTable::WeightTable(const std::vector<int64_t>& weights) {
    for (const int64_t weight : weights) {
        if (weight <= 0) {
            throw std::invalid_argument("Weight cannot be non-positive");
        }
        // Comparing with the room that is left avoids an overflow in the sum itself.
        if (weight > std::numeric_limits<int>::max() - _totalWeight) {
            throw std::overflow_error("The total weight does not fit 32 bits");
        }
        _weights.push_back(static_cast<int>(weight));
        _totalWeight += _weights.back();
    }
    if (!_weights.empty()) {
        Recalculate();
    }
}

int WeightTable::Draw(Platform::RandomGenerator& random) const {
    const int slot = random.Next(static_cast<int>(_weights.size()));
    // Each slot is equally likely at first; the second number decides whether it keeps the draw.
    // Equal weights need no second number.
    return _areAllProbabilitiesIdentical || random.Next(_totalWeight) < _probabilities[slot] ? slot : _alias[slot];
}

void WeightTable::Recalculate() {
    _minWeight = std::ranges::min(_weights);
    _maxWeight = std::ranges::max(_weights);
    _areAllProbabilitiesIdentical = _minWeight == _maxWeight;
    // A slot that is not paired below keeps its draws, as its chance stays at the full total.
    _probabilities.assign(_weights.size(), _totalWeight);
    _alias.assign(_weights.size(), 0);

    // A weight times the count may exceed 32 bits.
    std::vector<int64_t> scaled;
    std::vector<int> small;
    std::vector<int> large;
    for (int index = 0; index < std::ssize(_weights); ++index) {
        scaled.push_back(int64_t{_weights[index]} * std::ssize(_weights));
        (scaled[index] < _totalWeight ? small : large).push_back(index);
    }
    // Weights 1 and 3 have the total 4 and scale to 2 and 6. Slot 0 keeps 2 of 4 and sends the
    // rest to slot 1, which is left with 6 + 2 - 4 = 4, a full slot. Index 0 then comes up in 1/2
    // * 2/4 = 1/4 of the draws.
    while (!small.empty() && !large.empty()) {
        const int poor = small.back();
        const int rich = large.back();
        small.pop_back();
        large.pop_back();
        _probabilities[poor] = static_cast<int>(scaled[poor]);
        _alias[poor] = rich;
        scaled[rich] += scaled[poor] - _totalWeight;
        (scaled[rich] < _totalWeight ? small : large).push_back(rich);
    }
}

}  // namespace Game
