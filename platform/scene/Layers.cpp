#include "platform/scene/Layers.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/core/RunState.h"
#include "platform/fields/Data.h"

namespace Platform {
namespace {

struct Names {
    std::vector<std::string> layers;
    std::vector<std::string> tags;
};

int IndexIn(const std::vector<std::string>& names, const Data& name) {
    const auto found = std::ranges::find(names, name.text);
    if (found == names.end()) {
        name.FailExpecting(fmt::format("one of {}", fmt::join(names, ", ")));
    }
    return static_cast<int>(found - names.begin());
}

}  // namespace

void Layers::Define(std::vector<std::string> layers, std::vector<std::string> tags) {
    RunState<Names>::Get() = {std::move(layers), std::move(tags)};
}

int Layers::Index(std::string_view name) {
    return ReadLayer(Data::Text(std::string(name)));
}

int Layers::ReadLayer(const Data& name) {
    return IndexIn(RunState<Names>::Get().layers, name);
}

const std::string& Layers::ReadTag(const Data& name) {
    IndexIn(RunState<Names>::Get().tags, name);
    return name.text;
}

LayerMask LayerMask::FromData(const Data& data) {
    if (data.text == "Everything") {
        return Everything();
    }
    LayerMask mask;
    for (const Data& name : data.AsList()) {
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
