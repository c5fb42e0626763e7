#pragma once

#include <cstdint>

#include "platform/animation/AnimatorController.h"
#include "platform/math/Rotation.h"
#include "platform/scene/Component.h"

namespace Platform {

/// Moves the objects below it, its bones, by the clips that its controller chooses. Clips find bones by name.
///
///     animator->SetFloat(Animator::Hash("VelocityZ"), 1.f);
///     animator->Play(Animator::Hash("Win"));
///
/// It runs on scaled time, and starts afresh each time it is enabled. Disabled, it leaves the bones as they are.
class Animator : public Component {
public:
    static constexpr int kAnyLayer = -1;

    static void Describe(Fields<Animator>& fields);

    /// What parameters and states are known by.
    static constexpr int Hash(std::string_view name) {
        uint32_t hash = 2166136261u;
        for (const char letter : name) {
            hash = (hash ^ static_cast<uint8_t>(letter)) * 16777619u;
        }
        return static_cast<int>(hash);
    }

    Ref<AnimatorController> controller() const { return _controller; }
    /// The parameters keep their values; every layer goes to its first state and its own weight.
    void SetController(Ref<AnimatorController> controller);

    float speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }

    /// A parameter that was never set is 0, or false.
    float GetFloat(int parameter) const;
    bool GetBool(int parameter) const { return GetFloat(parameter) != 0.f; }
    void SetFloat(int parameter, float value);
    void SetBool(int parameter, bool value) { SetFloat(parameter, value ? 1.f : 0.f); }

    // A layer or a state that the controller lacks is ignored.

    /// Fades into the state from its beginning.
    void Play(int state, int layer = kAnyLayer);
    void SetLayerWeight(int layer, float weight);
    std::string_view CurrentState(int layer) const;

    /// The object of that name below the animator; absent when there is none.
    Ref<Transform> FindBone(std::string_view name) const;

    /// Moves on by that much time and poses the bones.
    void Advance(float seconds);

    /// For the engine: advances every enabled animator by this frame.
    static void AdvanceAll();

private:
    struct Bone {
        std::string name;
        Ref<Transform> transform;
        Vector3 restPosition;
        Quaternion restRotation;
        Vector3 restScale;
    };

    using Pose = std::vector<BonePose>;  ///< By bone.

    /// A clip, with the bone of each of its tracks looked up.
    struct Motion {
        Ref<AnimationClip> clip;
        std::vector<size_t> bones;
        float progress = 0.f;
    };

    struct Playback {
        const AnimatorController::Layer* layer = nullptr;
        const AnimatorController::State* state = nullptr;
        float weight = 1.f;
        std::vector<bool> moves;  ///< By bone.
        Motion motion;
        Motion blendMotion;
        float timeInState = 0.f;
        Pose fadingFrom;
        Pose shown;
    };

    void OnEnable() override;
    void OnDisable() override;

    void Restart();
    void Prepare(Playback& playback);
    size_t BoneIndex(const std::string& name);
    void Bind(Motion& motion, Ref<AnimationClip> clip);
    bool Enter(Playback& playback, int state);
    void FollowTransitions(Playback& playback);
    void Sample(Motion& motion, const AnimatorController::State& state, float seconds, Pose& pose) const;
    void Mix(Playback& playback, float seconds);

    Ref<AnimatorController> _controller;
    float _speed = 1.f;
    std::vector<std::pair<int, float>> _parameters;
    std::vector<Bone> _bones;
    std::vector<Playback> _playbacks;  ///< By layer.
    Pose _pose;
    Pose _blendPose;
};

}  // namespace Platform
