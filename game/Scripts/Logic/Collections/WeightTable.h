#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Random.h"

namespace Game {

/// Positive weights, and the tables that draw an index by them in constant time (the alias method, in whole numbers).
class WeightTable {
public:
    WeightTable() = default;

    /// Throws when a weight is not positive, or when the total does not fit 32 bits.
    explicit WeightTable(const std::vector<int64_t>& weights);

    const std::vector<int>& weights() const { return _weights; }
    int totalWeight() const { return _totalWeight; }
    int minWeight() const { return _minWeight; }
    int maxWeight() const { return _maxWeight; }

    /// The table must not be empty.
    int Draw(Platform::RandomGenerator& random) const;

private:
    void Recalculate();

    std::vector<int> _weights;
    std::vector<int> _probabilities;  ///< For each slot, out of the total weight: the chance that it keeps a draw.
    std::vector<int> _alias;          ///< For each slot: who gets the draws that it does not keep.
    int _totalWeight = 0;
    bool _areAllProbabilitiesIdentical = true;
    int _minWeight = 0;
    int _maxWeight = 0;
};

}  // namespace Game
