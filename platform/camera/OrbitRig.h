#pragma once

// A camera that circles what it follows. Three orbits, each a height and a radius around the followed point, span a
// surface: the x input goes round it and the y input up and down. Up is the followed transform's, so the picture stays
// upright on a planet.
//
//     OrbitRig: {_camera: Camera, _follow: Head}   # Then, each frame: rig->SetInput(drag);
//
// The followed point is always in sight. The camera ducks under a ceiling, comes in front of a wall at once, and backs
// away again slowly. A wall is an obstacle's collider, or a solid that it would draw and that looks like one, with or
// without a collider, unless a walker shows it: a walker that comes between the camera and its `_subject` fades
// instead, and so does any solid that the camera finds itself in, and the subject itself where walls leave the camera
// no room but right up against it. When what it follows falls, the camera stays near
// the top of the fall, instead of coming down with it into whatever it falls down, and looks down after it wherever
// nothing is in the way, until it lands or something hides it.

#include <cstdint>
#include <vector>

#include "platform/camera/DrawnSolids.h"
#include "platform/math/Rotation.h"
#include "platform/scene/Component.h"
#include "platform/scene/Layers.h"

namespace Platform {

class Camera;
class Motor;
class Renderer;

class OrbitRig final : public Component {
public:
    struct Orbit {
        static void Describe(Fields<Orbit>& fields);

        float height = 0.f;
        float radius = 0.f;
    };

    static void Describe(Fields<OrbitRig>& fields);

    /// The top, the middle and the bottom one.
    const std::vector<Orbit>& orbits() const { return _orbits; }
    void SetOrbit(int index, const Orbit& orbit) { _orbits.at(static_cast<size_t>(index)) = orbit; }

    /// How far to turn in this frame, whatever its length. Positive is to the right and upwards.
    void SetInput(const Vector2& input) { _input = input; }

    /// Puts the camera there for this frame. From there it glides onto the orbits, on that side of what it follows.
    void ForceCamera(const Vector3& position, const Quaternion& rotation);

    /// For the engine, once everything else has moved.
    static void StepAll();

private:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;

    void Step(float seconds);
    void Follow(const Vector3& target, float seconds);
    void StartBehind(const Vector3& target);
    void Turn(const Vector2& input);
    void SwingBehind(float seconds);
    Vector3 OrbitPosition() const;
    Vector3 KeepInSight(const Vector3& seen, const Vector3& wanted, float seconds);
    /// That share of the way up the subject.
    Vector3 SubjectPoint(float share) const;
    void GatherSolids(const Vector3& seen, const Vector3& wanted);
    void FadeWhatIsInTheWay(const Vector3& position, float seconds);

    struct Faded {
        Ref<SceneObject> root;                 ///< All that it shows fades. None for an entry free to use again.
        std::vector<Ref<Renderer>> renderers;  ///< Found again only when the world's hierarchy has changed.
        uint64_t foundAt = 0;                  ///< The hierarchy's version then.
        float opacity = 1.f;
        bool isInTheWay = false;
    };

    Ref<Transform> _camera;
    Ref<Transform> _follow;
    Ref<Transform> _subject;      ///< Its own solids are never in the way. Optional.
    float _subjectHeight = 1.8f;  ///< World units. The sight lines run to its feet, middle and top. A motor's capsule
                                  ///< says instead, where the subject has one.
    std::vector<Orbit> _orbits{{8.f, 3.f}, {3.f, 7.f}, {-1.f, 4.f}};
    float _startElevation = 0.5f;   ///< From 0 on the bottom orbit to 1 on the top one.
    float _aimAbove = 0.f;          ///< Degrees by which the camera looks over the followed point.
    Vector2 _speed{2.f, 0.018f};    ///< For one unit of input: degrees round, and elevation.
    Vector2 _sharpness{16.f, 7.f};  ///< The rates at which it catches up, per second: level, and vertically.
    LayerMask _obstacles = LayerMask::Only(0);
    float _clearance = 0.2f;  ///< Kept from obstacles. It must cover the corners of the camera's near plane.

    Vector2 _input;
    Quaternion _frame;  ///< Its y is up and its z the heading.
    float _elevation = 0.f;
    Vector3 _lastTarget;
    Vector3 _pivot;            ///< Trails the followed point.
    bool _staysBehind = true;  ///< Until what it follows first walks, or the player first looks around.
    float _ducking = 0.f;      ///< How far a ceiling has pressed the camera down.
    float _reach = 1.f;        ///< The share of its distance that the walls leave it.
    float _sinceTurned = 0.f;  ///< Seconds since the player last looked around.
    bool _isSwinging = false;  ///< Round behind what it follows, away from walls that left it no room.
    float _fallTop = 0.f;      ///< Along up: where what it follows last rose, or stood on something.
    float _held = 0.f;         ///< How far the camera is held above its orbit, over a fall.
    float _watching = 0.f;     ///< From 0, looking level over a fall, to 1, looking down after the faller.

    // What is left of a forced pose.
    float _forcedShare = 0.f;
    Vector3 _forcedOffset;
    Quaternion _forcedRotation;

    Ref<Camera> _lens;  ///< On `_camera`, when there is one.
    Ref<Motor> _subjectMotor;
    DrawnSolids _solids;  ///< Gathered afresh each step.
    std::vector<Faded> _faded;
    std::vector<const Renderer*> _inTheWay;
};

}  // namespace Platform
