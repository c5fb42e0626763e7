#pragma once

#include "platform/animation/AnimationClip.h"
#include "platform/core/Ref.h"

namespace Platform {

/// Which clips an `Animator` plays, and when: layers of states, with transitions that watch its parameters.
class AnimatorController : public Asset {
public:
    struct State {
        static void Describe(Fields<State>& fields);

        std::string name;
        Ref<AnimationClip> clip;       ///< Without one, the layers below show through.
        Ref<AnimationClip> blendClip;  ///< Takes over from `clip` as the parameter `blendBy` goes from 0 to 1.
        std::string blendBy;
        std::string progressFrom;  ///< A parameter that sets the place in the clip, instead of time.
        float fade = 0.12f;        ///< Seconds over which the state takes over from the pose before it.
    };

    /// Taken as soon as all that it asks for holds.
    struct Transition {
        static void Describe(Fields<Transition>& fields);

        std::vector<std::string> from;
        std::string to;
        std::string when;    ///< A parameter that must be true.
        std::string unless;  ///< A parameter that must be false.
        bool atEnd = false;  ///< The clip must have played through.
    };

    struct Layer {
        static void Describe(Fields<Layer>& fields);

        float weight = 1.f;
        std::vector<std::string> mask;  ///< The bones it moves; all when empty.
        std::vector<State> states;      ///< It starts in the first.
        std::vector<Transition> transitions;
    };

    static void Describe(Fields<AnimatorController>& fields);

    /// From the bottom up: those of its base, then its own.
    std::vector<const Layer*> AllLayers() const;
    std::vector<Ref<AnimationClip>> clips() const;

private:
    void OnLoaded() override;

    Ref<AnimatorController> _base;
    std::vector<Layer> _layers;
};

}  // namespace Platform
