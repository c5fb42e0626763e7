/*
 * Describes a controller's data, checks it once loaded, and flattens it for Animator. A controller
 * can stand on a base, whose layers come before its own; AllLayers sets that order, and clips
 * follows it. The layer pointers lead into the controllers' own lists, so they are good only while
 * those controllers live and their lists stay unchanged.
 */
#include "platform/animation/AnimatorController.h"

#include <algorithm>
#include <stdexcept>

#include "platform/fields/Fields.h"

namespace Platform {
namespace {

const Registration<AnimatorController> kRegistration;

// Asks only that the name exists. Of two states with the same name, Animator enters the first.
void RequireState(const AnimatorController::Layer& layer, const std::string& name) {
    if (std::ranges::count(layer.states, name, &AnimatorController::State::name) == 0) {
        throw std::invalid_argument("a transition's layer has no state " + name);
    }
}

}  // namespace

void AnimatorController::State::Describe(Fields<State>& fields) {
    fields.Add("name", &State::name);
    fields.Add("clip", &State::clip);
    fields.Add("blendClip", &State::blendClip);
    fields.Add("blendBy", &State::blendBy);
    fields.Add("progressFrom", &State::progressFrom);
    fields.Add("fade", &State::fade);
}

void AnimatorController::Transition::Describe(Fields<Transition>& fields) {
    fields.Add("from", &Transition::from);
    fields.Add("to", &Transition::to);
    fields.Add("when", &Transition::when);
    fields.Add("unless", &Transition::unless);
    fields.Add("atEnd", &Transition::atEnd);
}

void AnimatorController::Layer::Describe(Fields<Layer>& fields) {
    fields.Add("weight", &Layer::weight);
    fields.Add("mask", &Layer::mask);
    fields.Add("states", &Layer::states);
    fields.Add("transitions", &Layer::transitions);
}

void AnimatorController::Describe(Fields<AnimatorController>& fields) {
    fields.Add("_base", &AnimatorController::_base);
    fields.Add("_layers", &AnimatorController::_layers);
}

void AnimatorController::OnLoaded() {
    // Follows the chain of bases until it ends or comes back here. A controller that reached
    // itself would make AllLayers recurse without end.
    for (Ref<AnimatorController> base = _base; base; base = base->_base) {
        if (base == this) {
            throw std::invalid_argument("a controller cannot be its own _base, directly or through others");
        }
    }
    for (const Layer& layer : _layers) {
        for (const Transition& transition : layer.transitions) {
            // Both ends must be in the transition's own layer; a state of another layer, or of the
            // base, does not count.
            RequireState(layer, transition.to);
            for (const std::string& from : transition.from) {
                RequireState(layer, from);
            }
        }
    }
}

std::vector<const AnimatorController::Layer*> AnimatorController::AllLayers() const {
    // The recursion puts the deepest base first. Over a base with two layers, this controller's
    // first layer has index 2, and that is the number Animator's methods take.
    std::vector<const Layer*> layers = _base ? _base->AllLayers() : std::vector<const Layer*>{};
    for (const Layer& layer : _layers) {
        layers.push_back(&layer);
    }
    return layers;
}

std::vector<Ref<AnimationClip>> AnimatorController::clips() const {
    std::vector<Ref<AnimationClip>> found;
    for (const Layer* layer : AllLayers()) {
        for (const State& state : layer->states) {
            for (const Ref<AnimationClip>& clip : {state.clip, state.blendClip}) {
                if (clip) {
                    // A clip that several states use is listed once for each use. Animator can
                    // take the repeats, since BoneIndex returns the existing entry for a known
                    // name.
                    found.push_back(clip);
                }
            }
        }
    }
    return found;
}

}  // namespace Platform
