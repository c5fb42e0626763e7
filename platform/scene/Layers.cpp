/*
 * Turns layer and tag names from data into checked values, using the lists that `Define` stores in
 * the run state. A layer's place in its list is its number and also its bit in a `LayerMask`, so
 * reordering the list changes what stored numbers mean.
 */
#include "platform/scene/Layers.h"

#include "platform/core/RunState.h"
#include "platform/fields/Data.h"

namespace Platform {
namespace {

struct Names {
    std::vector<std::string> layers;
    std::vector<std::string> tags;
};

}  // namespace

void Layers::Define(std::vector<std::string> layers, std::vector<std::string> tags) {
    RunState<Names>::Get() = {std::move(layers), std::move(tags)};
}

int Layers::Index(std::string_view name) {
    return ReadLayer(Data::Text(std::string(name)));
}

int Layers::ReadLayer(const Data& name) {
    return name.AsChoice(RunState<Names>::Get().layers);
}

const std::string& Layers::ReadTag(const Data& name) {
    // Called only for its check; the result refers to the text inside `name` and lives no longer
    // than that.
    name.AsChoice(RunState<Names>::Get().tags);
    return name.text;
}

LayerMask LayerMask::FromData(const Data& data) {
    if (data.text == "Everything") {
        return Everything();
    }
    LayerMask mask;
    for (const Data& name : data.AsList()) {
        // Layers 0 and 3 give 1 | 8, so `bits` is 9.
        mask = mask | Only(Layers::ReadLayer(name));
    }
    return mask;
}

Data LayerMask::ToData() const {
    const std::vector<std::string>& layers = RunState<Names>::Get().layers;
    Data list = Data::List();
    for (int layer = 0; layer < std::ssize(layers); ++layer) {
        if (Contains(layer)) {
            list.items.push_back(Data::Text(layers[layer]));
        }
    }
    return list;
}

}  // namespace Platform
