/*
 * Answers what the atmosphere is at a height, using the layers of the environment enabled last.
 * Enabling appends to a run-wide list and disabling erases from it, so the one enabled before
 * takes over again.
 */
#include "platform/render/Environment.h"

#include "platform/core/RunState.h"
#include "platform/fields/Fields.h"

namespace Platform {
namespace {

std::vector<const Environment*>& Enabled() {
    return RunState<std::vector<const Environment*>>::Get();
}

}  // namespace

const Registration<Environment> kRegistration;

void Environment::Describe(Fields<Environment>& fields) {
    fields.Add("_layers", &Environment::_layers);
}

Atmosphere Environment::At(float height) {
    if (Enabled().empty() || Enabled().back()->_layers.empty()) {
        return {};
    }
    const std::vector<Atmosphere>& layers = Enabled().back()->_layers;
    for (size_t index = 1; index < layers.size(); ++index) {
        const Atmosphere& below = layers[index - 1];
        const Atmosphere& above = layers[index];
        // With layers at 0 and 200, height 50 blends them by 0.25. At exactly 200 the test fails,
        // and the last layer is returned unblended.
        if (height < above.height) {
            return Atmosphere::Blend(below, above, InverseLerp(below.height, above.height, height));
        }
    }
    return layers.back();
}

void Environment::OnEnable() {
    Enabled().push_back(this);
}

void Environment::OnDisable() {
    std::erase(Enabled(), this);
}

}  // namespace Platform
