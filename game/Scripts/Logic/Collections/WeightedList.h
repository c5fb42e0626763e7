/*
 * Holds items beside a table of their weights and draws from them at random. The items and the
 * table's weights run in parallel, so an index means the same in both, and each method that adds
 * or removes changes both. Changes pass through Recalculate, which builds a new table before the
 * items are touched; that order keeps the two in step when a weight is refused. Each change
 * therefore costs time in proportion to the list's length, while a draw does not.
 */
#pragma once

#include <fmt/core.h>

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>

#include "game/Scripts/Logic/Collections/WeightTable.h"
#include "platform/core/TypeName.h"

namespace Game {

/// What becomes of a weight that is not positive.
enum class WeightErrorHandlingType { SetWeightToOne, ThrowExceptionOnAdd };

// One item with its weight, as the constructor and the bulk Add take them.
template <class T>
struct WeightedListItem {
    T _item;
    int _weight;
};

/// Items in order, from which `Next` draws one with a chance in proportion to its weight.
/// Whatever throws leaves the list as it was. The weights' total must fit 32 bits.
template <class T>
class WeightedList {
public:
    using Collection = std::vector<WeightedListItem<T>>;
    using OptionalRandom = std::optional<Platform::RandomGenerator>;

    // The list owns its generator. One passed in with a known state makes the draws repeatable;
    // without one, a fresh seed is used.
    explicit WeightedList(OptionalRandom random = {})
        : _rand(random ? *random : Platform::RandomGenerator(Platform::Random::FreshSeed())) {}

    /// Throws when a weight is not positive.
    explicit WeightedList(const Collection& items, OptionalRandom random = {}) : WeightedList(random) {
        // Strict just for the items given here. Afterwards the list is back to turning bad weights
        // into 1, unless the caller changes the setting.
        BadWeightErrorHandling = WeightErrorHandlingType::ThrowExceptionOnAdd;
        Add(items);
        BadWeightErrorHandling = WeightErrorHandlingType::SetWeightToOne;
    }

    /// A default item when the list is empty.
    T Next() { return _list.empty() ? T{} : _list[_table.Draw(_rand)]; }

    int Count() const { return static_cast<int>(_list.size()); }
    // Throws when the index is out of range, as at() does.
    const T& operator[](int index) const { return _list.at(index); }
    const std::vector<T>& Items() const { return _list; }
    auto begin() const { return _list.begin(); }
    auto end() const { return _list.end(); }

    bool Contains(const T& item) const { return IndexOf(item) >= 0; }

    // Finds the first of equal items, so the methods that take an item act on that one when there
    // are duplicates. An absent item gives -1.
    int IndexOf(const T& item) const {
        const auto found = std::ranges::find(_list, item);
        return found == _list.end() ? -1 : static_cast<int>(found - _list.begin());
    }

    int TotalWeight() const { return _table.totalWeight(); }
    int MinWeight() const { return _table.minWeight(); }
    int MaxWeight() const { return _table.maxWeight(); }
    int GetWeightOf(const T& item) const { return GetWeightAtIndex(IndexOf(item)); }
    // An absent item arrives here as -1, which at() turns into a huge index and refuses with an
    // exception.
    int GetWeightAtIndex(int index) const { return _table.weights().at(index); }

    void Add(T item, int weight) { Insert(Count(), std::move(item), weight); }

    void Add(const Collection& items) {
        // The whole batch costs one rebuild, and one refused weight keeps the entire batch out.
        Recalculate([&](Weights& weights) {
            for (const WeightedListItem<T>& added : items) {
                weights.push_back(FixWeight(added._weight));
            }
        });
        for (const WeightedListItem<T>& added : items) {
            _list.push_back(added._item);
        }
    }

    void Insert(int index, T item, int weight) {
        // One more than the count is allowed, since inserting at the end is how Add appends.
        RequireIndex(index, Count() + 1);
        Recalculate([&](Weights& weights) { weights.insert(weights.begin() + index, FixWeight(weight)); });
        _list.insert(_list.begin() + index, std::move(item));
    }

    // An absent item becomes index -1, which RemoveAt refuses by throwing.
    void Remove(const T& item) { RemoveAt(IndexOf(item)); }

    void RemoveAt(int index) {
        RequireIndex(index, Count());
        Recalculate([&](Weights& weights) { weights.erase(weights.begin() + index); });
        _list.erase(_list.begin() + index);
    }

    void Clear() {
        _list.clear();
        // An empty table has the total, least and greatest weight 0. The generator and the setting
        // for bad weights stay.
        _table = {};
    }

    void SetWeight(const T& item, int newWeight) { SetWeightAtIndex(IndexOf(item), newWeight); }

    void SetWeightAtIndex(int index, int newWeight) {
        // at() throws on a bad index while the copy is being changed, so the table in use is
        // unaffected.
        Recalculate([&](Weights& weights) { weights.at(index) = FixWeight(newWeight); });
    }

    void AddWeightToAll(int64_t weight) {
        // Checking the least weight is enough to know whether one would drop to 0 or below. With
        // weights 2 and 5, subtracting 3 is refused in the strict setting; otherwise -1 becomes 1,
        // and the weights end as 1 and 2.
        if (weight + MinWeight() <= 0 && RefusesBadWeights()) {
            throw std::invalid_argument(fmt::format(
                "Subtracting {0} from all items would set weight to non-positive for at least one element.", -weight));
        }
        Recalculate([&](Weights& weights) {
            for (int64_t& each : weights) {
                each = FixWeight(each + weight);
            }
        });
    }

    // Widened before the negation, as the least int has no positive counterpart in 32 bits.
    void SubtractWeightFromAll(int weight) { AddWeightToAll(-int64_t{weight}); }

    void SetWeightOfAll(int weight) {
        if (weight <= 0 && RefusesBadWeights()) {
            throw std::invalid_argument("Weight cannot be non-positive.");
        }
        Recalculate([&](Weights& weights) { std::ranges::fill(weights, FixWeight(weight)); });
    }

    std::string ToString() const {
        std::string items;
        for (int index = 0; index < Count(); ++index) {
            items += fmt::format("{}{}:{}", index > 0 ? ", " : "", _list[index], GetWeightAtIndex(index));
        }
        // The tripled braces print one literal pair around the items, as in {a:1, b:3}. The items
        // must be printable by fmt.
        return fmt::format("WeightedList<{}>: TotalWeight:{}, Min:{}, Max:{}, Count:{}, {{{}}}",
                           Platform::ShortName(typeid(T)), TotalWeight(), MinWeight(), MaxWeight(), Count(), items);
    }

    WeightErrorHandlingType BadWeightErrorHandling = WeightErrorHandlingType::SetWeightToOne;

private:
    using Weights = std::vector<int64_t>;

    static void RequireIndex(int index, int bound) {
        if (index < 0 || index >= bound) {
            throw std::out_of_range(fmt::format("index {} is outside the weighted list", index));
        }
    }

    // Anything below 2 becomes 1, so 0 and negative weights still leave the item a chance to be
    // drawn.
    static int64_t FixWeightSetToOne(int64_t weight) { return weight >= 2 ? weight : 1; }

    static int64_t FixWeightExceptionOnAdd(int64_t weight) {
        return weight > 0 ? weight : throw std::invalid_argument("Weight cannot be non-positive");
    }

    bool RefusesBadWeights() const { return BadWeightErrorHandling == WeightErrorHandlingType::ThrowExceptionOnAdd; }

    int64_t FixWeight(int64_t weight) const {
        return RefusesBadWeights() ? FixWeightExceptionOnAdd(weight) : FixWeightSetToOne(weight);
    }

    /// Changes a copy of the weights, so that a refusal costs nothing.
    template <class Change>
    void Recalculate(const Change& change) {
        // Kept in 64 bits, so that a sum too large for int reaches the table's constructor intact
        // and is refused there.
        Weights weights(_table.weights().begin(), _table.weights().end());
        change(weights);
        // Assigned once the constructor has succeeded; if it throws, the old table stays.
        _table = WeightTable(weights);
    }

    // Has as many entries as the table has weights, in the same order.
    std::vector<T> _list;
    WeightTable _table;
    Platform::RandomGenerator _rand;
};

}  // namespace Game
