/*
 * Poses bones by laying the controller's layers over each other, from the bottom up. In each
 * Advance, FollowTransitions may change a layer's state, then Mix samples its clips and blends the
 * result into `_pose`, which is finally written to the transforms as offsets from their rest
 * poses. Restart builds one playback per layer and has to run again when the controller changes,
 * because playbacks point into its layers and states. All poses are indexed like `_bones`, which
 * only ever grows.
 */
#include "platform/animation/Animator.h"

#include <algorithm>

#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Roster.h"
#include "platform/core/RunState.h"
#include "platform/fields/Fields.h"
#include "platform/scene/Transform.h"

namespace Platform {
namespace {

// Searches depth first, so a match deep in an earlier branch wins over a shallower one in a later
// branch. `object` itself is not tested.
Ref<Transform> FindBelow(const SceneObject& object, std::string_view name) {
    for (const auto& child : object.children()) {
        if (const Ref<Transform> found = child->name() == name ? child->transform() : FindBelow(*child, name)) {
            return found;
        }
    }
    return {};
}

bool Contains(const std::vector<std::string>& names, const std::string& name) {
    return std::ranges::find(names, name) != names.end();
}

}  // namespace

const Registration<Animator> kRegistration;

void Animator::Describe(Fields<Animator>& fields) {
    fields.Add("_controller", &Animator::_controller);
    fields.Add("_speed", &Animator::_speed);
}

void Animator::SetController(Ref<AnimatorController> controller) {
    _controller = controller;
    Restart();
}

float Animator::GetFloat(int parameter) const {
    const auto found = std::ranges::find(_parameters, parameter, &std::pair<int, float>::first);
    return found == _parameters.end() ? 0.f : found->second;
}

void Animator::SetFloat(int parameter, float value) {
    const auto found = std::ranges::find(_parameters, parameter, &std::pair<int, float>::first);
    if (found == _parameters.end()) {
        _parameters.emplace_back(parameter, value);
    } else {
        found->second = value;
    }
}

void Animator::Play(int state, int layer) {
    for (int index = 0; index < std::ssize(_playbacks); ++index) {
        // With kAnyLayer, only the lowest layer that has the state enters it; the others carry on
        // as they were.
        if ((layer == kAnyLayer || layer == index) && Enter(_playbacks[index], state)) {
            return;
        }
    }
}

void Animator::SetLayerWeight(int layer, float weight) {
    if (layer >= 0 && layer < std::ssize(_playbacks)) {
        _playbacks[layer].weight = weight;
    }
}

std::string_view Animator::CurrentState(int layer) const {
    const bool exists = layer >= 0 && layer < std::ssize(_playbacks) && _playbacks[layer].state;
    return exists ? _playbacks[layer].state->name : std::string_view{};
}

Ref<Transform> Animator::FindBone(std::string_view name) const {
    return FindBelow(*sceneObject(), name);
}

void Animator::OnEnable() {
    RunState<Roster<Animator>>::Get().Add(*this);
    // Has to come before Restart, which adds the controller's parameters again at 0.
    _parameters.clear();
    Restart();
}

void Animator::OnDisable() {
    RunState<Roster<Animator>>::Get().Remove(*this);
}

void Animator::Restart() {
    _playbacks.clear();
    if (!_controller) {
        return;
    }
    // Registers the bone of every track before the poses are sized. Bind then finds them all, and
    // `_bones` does not outgrow the poses while the controller plays.
    for (const Ref<AnimationClip>& clip : _controller->clips()) {
        for (const AnimationClip::Track& track : clip->tracks) {
            BoneIndex(track.bone);
        }
    }
    _pose.resize(_bones.size());
    _blendPose.resize(_bones.size());
    for (const AnimatorController::Layer* layer : _controller->AllLayers()) {
        // `shown` starts as the last `_pose`, and Enter copies it to `fadingFrom`. The first state
        // therefore fades in from the pose that the previous controller left.
        Playback& playback = _playbacks.emplace_back(Playback{.layer = layer, .weight = layer->weight, .shown = _pose});
        for (const Bone& bone : _bones) {
            playback.moves.push_back(layer->mask.empty() || Contains(layer->mask, bone.name));
        }
        Prepare(playback);
        // A layer without states keeps a null `state`, and Advance skips it.
        if (!layer->states.empty()) {
            Enter(playback, Hash(layer->states.front().name));
        }
    }
}

/// Makes room for all that the layer's states and transitions will use, so that playing never needs more memory.
void Animator::Prepare(Playback& playback) {
    // Adds a parameter only when it is absent, so that values already set outlast a change of
    // controller.
    const auto know = [this](const std::string& parameter) {
        if (!parameter.empty() &&
            std::ranges::find(_parameters, Hash(parameter), &std::pair<int, float>::first) == _parameters.end()) {
            _parameters.emplace_back(Hash(parameter), 0.f);
        }
    };
    size_t mostTracks = 0;
    for (const AnimatorController::State& state : playback.layer->states) {
        for (const Ref<AnimationClip>& clip : {state.clip, state.blendClip}) {
            mostTracks = std::max(mostTracks, clip ? clip->tracks.size() : 0);
        }
        know(state.blendBy);
        know(state.progressFrom);
    }
    for (const AnimatorController::Transition& transition : playback.layer->transitions) {
        know(transition.when);
        know(transition.unless);
    }
    playback.motion.bones.reserve(mostTracks);
    playback.blendMotion.bones.reserve(mostTracks);
    playback.fadingFrom.resize(_bones.size());
}

/// A bone's rest pose is the one it has when it is first asked for.
size_t Animator::BoneIndex(const std::string& name) {
    const auto index = static_cast<size_t>(std::ranges::find(_bones, name, &Bone::name) - _bones.begin());
    if (index == _bones.size()) {
        const Ref<Transform> bone = FindBone(name);
        // A bone that is not found is recorded too, without a transform. It keeps its place in the
        // poses, is not searched for again, and is passed over when Advance writes the transforms.
        _bones.push_back(bone ? Bone{name, bone, bone->localPosition(), bone->localRotation(), bone->localScale()}
                              : Bone{name});
    }
    return index;
}

// Pairs each track with its index in `_bones`, so that sampling needs no search by name. A null
// clip leaves the motion empty, and Mix checks for that before it samples.
void Animator::Bind(Motion& motion, Ref<AnimationClip> clip) {
    motion.clip = clip;
    motion.progress = 0.f;
    motion.bones.clear();
    for (size_t track = 0; clip && track < clip->tracks.size(); ++track) {
        motion.bones.push_back(BoneIndex(clip->tracks[track].bone));
    }
}

bool Animator::Enter(Playback& playback, int state) {
    const auto& states = playback.layer->states;
    const auto found =
        std::ranges::find(states, state, [](const AnimatorController::State& each) { return Hash(each.name); });
    if (found == states.end()) {
        return false;
    }
    playback.state = &*found;
    playback.timeInState = 0.f;
    // `shown` already includes any fade still under way, so a state entered in the middle of a
    // fade goes on from the visible pose without a jump. Entering the current state again restarts
    // it in the same way.
    playback.fadingFrom = playback.shown;
    Bind(playback.motion, found->clip);
    Bind(playback.blendMotion, found->blendClip);
    return true;
}

void Animator::FollowTransitions(Playback& playback) {
    // The end is judged by the time in the state, not by progress. A looping clip, or one placed
    // by `progressFrom`, thus also ends after one length; a state without a clip has ended from
    // the start.
    const bool hasEnded = !playback.motion.clip || playback.timeInState >= playback.motion.clip->length;
    // The first transition that qualifies wins, so their order in the controller is their
    // priority. At most one is taken per Advance.
    for (const AnimatorController::Transition& transition : playback.layer->transitions) {
        if ((transition.when.empty() || GetBool(Hash(transition.when))) && !GetBool(Hash(transition.unless)) &&
            (hasEnded || !transition.atEnd) && Contains(transition.from, playback.state->name)) {
            Enter(playback, Hash(transition.to));
            return;
        }
    }
}

void Animator::Sample(Motion& motion, const AnimatorController::State& state, float seconds, Pose& pose) const {
    const AnimationClip& clip = *motion.clip;
    // Progress is a fraction of the clip: at a length of 0.5, a step of 0.1 seconds adds 0.2.
    motion.progress =
        state.progressFrom.empty() ? motion.progress + seconds / clip.length : GetFloat(Hash(state.progressFrom));
    if (clip.loops) {
        motion.progress = Repeat(motion.progress, 1.f);
    }
    // Bones without a track get zero offsets, which is their rest pose. The clip therefore holds
    // them there even over the layers below, unless the layer's mask leaves them out.
    pose.assign(_bones.size(), {});
    for (size_t track = 0; track < clip.tracks.size(); ++track) {
        pose[motion.bones[track]] = clip.Sample(clip.tracks[track], motion.progress);
    }
}

/// Lays one layer over `_pose`.
void Animator::Mix(Playback& playback, float seconds) {
    const AnimatorController::State& state = *playback.state;
    playback.timeInState += seconds;
    if (playback.motion.clip) {
        Sample(playback.motion, state, seconds, playback.shown);
    } else {
        // Takes on what the layers below have made so far, so this layer fades out to them instead
        // of to the rest pose.
        playback.shown = _pose;
    }
    const float blend = playback.blendMotion.clip ? GetFloat(Hash(state.blendBy)) : 0.f;
    // While the blend is 0, the second clip does not advance either; unless a parameter places it,
    // it later resumes where it stopped.
    if (blend > 0.f) {
        Sample(playback.blendMotion, state, seconds, _blendPose);
    }
    // With a fade of 0.12, the state has taken over by a quarter after 0.03 seconds. A fade of 0
    // takes over at once and avoids the division.
    const float arrival = state.fade > 0.f ? playback.timeInState / state.fade : 1.f;

    for (size_t bone = 0; bone < _bones.size(); ++bone) {
        BonePose& shown = playback.shown[bone];
        if (blend > 0.f) {
            shown = BonePose::Blend(shown, _blendPose[bone], blend);
        }
        shown = BonePose::Blend(playback.fadingFrom[bone], shown, arrival);
        // The mask guards only `_pose`; `shown` is kept up for every bone. A weight of 1 replaces
        // what the layers below gave, and 0 leaves it as it was.
        if (playback.moves[bone]) {
            _pose[bone] = BonePose::Blend(_pose[bone], shown, playback.weight);
        }
    }
}

void Animator::Advance(float seconds) {
    if (!_controller) {
        return;
    }
    // Starts from the rest pose each time, so that offsets do not pile up from frame to frame.
    _pose.assign(_bones.size(), {});
    for (Playback& playback : _playbacks) {
        if (playback.state) {
            FollowTransitions(playback);
            Mix(playback, seconds * _speed);
        }
    }
    for (size_t index = 0; index < _bones.size(); ++index) {
        const Bone& bone = _bones[index];
        if (bone.transform) {
            bone.transform->SetLocalPosition(bone.restPosition + _pose[index].move);
            // The turn is multiplied on the right, so it acts about the axes of the bone's rest
            // pose.
            bone.transform->SetLocalRotation(bone.restRotation * FromEuler(_pose[index].turn));
            // A `grow` of 0.5 makes the bone half as large again, and 0 keeps its rest scale.
            bone.transform->SetLocalScale(bone.restScale * (1.f + _pose[index].grow));
        }
    }
}

void Animator::AdvanceAll() {
    RunState<Roster<Animator>>::Get().ForEach(
        [](Animator& animator) { RunGuarded(&animator, [&] { animator.Advance(Clock::deltaTime()); }); });
}

}  // namespace Platform
