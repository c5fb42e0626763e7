#include "platform/camera/OrbitRig.h"

#include <algorithm>
#include <limits>
#include <span>
#include <stdexcept>
#include <utility>

#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Roster.h"
#include "platform/core/RunState.h"
#include "platform/device/Screen.h"
#include "platform/fields/Fields.h"
#include "platform/motor/Motor.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/scene/World.h"

namespace Platform {
namespace {

const Registration<OrbitRig> kRegistration;

// Rates, per second.
constexpr float kGlideRate = 6.f;
constexpr float kRecoveryRate = 4.f;

constexpr float kLongestTrail = 2.5f;

/// What the rig follows falls while it drops faster than this, in units a second: faster than a character walks down
/// a slope. The camera then comes down no more than `kHeldDrop` below the top of the fall, which leaves it free over
/// the last unit of a jump, the part that comes down faster.
constexpr float kFallingSpeed = 8.f;
constexpr float kHeldDrop = 3.f;
/// How far under the followed point, a character's head at any size, the ground that ends a fall may lie.
constexpr float kFootingReach = 6.f;

/// Walls that leave the camera less than this share of its distance would have it look out of the followed head;
/// it then swings round behind, once the player has left it alone for a while (seconds).
constexpr float kCrampedReach = 0.35f;
constexpr float kSwingRate = 2.f;
constexpr float kPatienceAfterTurning = 1.f;

/// Shares of the subject's height at which the camera looks for what is in the way: its feet, middle and top, each a
/// little inside its outline.
constexpr float kSightLines[] = {0.1f, 0.5f, 0.9f};
/// What is in the way fades to this opacity, from 1, in `kFadeSeconds`, and comes back as fast. It must stay under
/// `DrawnSolids::kWallOpacity`, or the camera would take what it faded for a wall.
constexpr float kFadedOpacity = 0.3f;
constexpr float kFadeSeconds = 0.15f;

/// Thinner solids, as a bar or a ring, are no walls: they fade when they come between, and the camera does not back
/// away from them. World units.
constexpr float kThinnestWall = 0.25f;
/// Such a solid fades as well when it comes this near the camera, where it would cross the picture as a band.
constexpr float kNearestThinSolid = 1.f;

/// The subject fades too when walls leave the camera no room but this near it, for its middle, in its capsule's radii.
/// A character's head is wider than its capsule.
constexpr float kSubjectRoom = 2.f;

/// A walker moves too much to back the camera away from: it fades instead.
Ref<SceneObject> WalkerShowing(const Renderer& renderer) {
    const Ref<Motor> motor = renderer.sceneObject()->GetComponentInParent<Motor>(Search::All);
    return motor ? motor->sceneObject() : Ref<SceneObject>{};
}

bool IsStill(const Renderer& renderer) {
    return !WalkerShowing(renderer);
}

/// No fall or dash covers this much in a frame of that length.
float TeleportDistance(float seconds) {
    return 3.f + 100.f * seconds;
}

}  // namespace

void OrbitRig::Orbit::Describe(Fields<Orbit>& fields) {
    fields.Add("height", &Orbit::height);
    fields.Add("radius", &Orbit::radius);
}

void OrbitRig::Describe(Fields<OrbitRig>& fields) {
    fields.Add("_camera", &OrbitRig::_camera);
    fields.Add("_follow", &OrbitRig::_follow);
    fields.Add("_subject", &OrbitRig::_subject);
    fields.Add("_subjectHeight", &OrbitRig::_subjectHeight);
    fields.Add("_orbits", &OrbitRig::_orbits);
    fields.Add("_startElevation", &OrbitRig::_startElevation);
    fields.Add("_aimAbove", &OrbitRig::_aimAbove);
    fields.Add("_speed", &OrbitRig::_speed);
    fields.Add("_sharpness", &OrbitRig::_sharpness);
    fields.Add("_obstacles", &OrbitRig::_obstacles);
    fields.Add("_clearance", &OrbitRig::_clearance);
    fields.Show("_elevation", &OrbitRig::_elevation);
}

void OrbitRig::ForceCamera(const Vector3& position, const Quaternion& rotation) {
    StartBehind(_follow->position());
    if (const Vector3 heading = ProjectOnPlane(_pivot - position, _follow->up()); Normalized(heading) != Vector3{}) {
        _frame = LookRotation(heading, _follow->up());
    }
    _staysBehind = false;
    _forcedShare = 1.f;
    _forcedOffset = position - OrbitPosition();
    _forcedRotation = rotation;
}

void OrbitRig::StepAll() {
    RunState<Roster<OrbitRig>>::Get().ForEach(
        [](OrbitRig& rig) { RunGuarded(&rig, [&] { rig.Step(Clock::unscaledDeltaTime()); }); });
}

void OrbitRig::OnWake() {
    if (_orbits.size() != 3 || !_camera || !_follow) {
        SetEnabled(false);
        throw std::invalid_argument("an OrbitRig needs a _camera, a _follow and three _orbits");
    }
    _lens = _camera->GetComponent<Camera>();
    // Room that a step's looks do not outgrow, so that they take no memory.
    constexpr size_t kRoom = 64;
    _inTheWay.reserve(kRoom);
    _faded.resize(kRoom / 4);
    for (Faded& faded : _faded) {
        faded.renderers.reserve(kRoom);
    }
    _subjectMotor = _subject ? _subject->GetComponent<Motor>() : Ref<Motor>{};
    StartBehind(_follow->position());
}

void OrbitRig::OnEnable() {
    RunState<Roster<OrbitRig>>::Get().Add(*this);
}

void OrbitRig::OnDisable() {
    RunState<Roster<OrbitRig>>::Get().Remove(*this);
    // What it faded comes back at once, as when a fly-over takes the camera.
    for (Faded& faded : _faded) {
        for (const Ref<Renderer>& renderer : faded.renderers) {
            if (renderer) {
                renderer->SetOpacity(1.f);
            }
        }
        faded.root = {};
    }
}

void OrbitRig::Step(float seconds) {
    const Vector3 target = _follow->position();
    const Vector2 input = std::exchange(_input, {});
    Turn(input);
    _sinceTurned = input == Vector2{} ? _sinceTurned + seconds : 0.f;
    Follow(target, seconds);
    // Over a fall, walls are looked past from the top of the fall, so that the edge that it fell over does not draw
    // the camera down after it.
    const Vector3 up = _frame * kUp;
    const Vector3 seen = target + up * std::max(0.f, _fallTop - Dot(target, up));
    _isSwinging = (_isSwinging || _reach < kCrampedReach) && _sinceTurned > kPatienceAfterTurning;
    if (_isSwinging) {
        SwingBehind(seconds);
    }

    const Vector3 position = KeepInSight(seen, OrbitPosition() + _forcedOffset * _forcedShare, seconds);
    FadeWhatIsInTheWay(position, seconds);
    // Over a fall, it looks down after what it follows while nothing stands between them. Once something does, as the
    // edge that it fell over, it lets go of the top of the fall and comes down after it.
    const bool isHidden = Physics::Raycast(position, target - position, Distance(position, target), _obstacles) ||
                          _solids.Hides(position, target);
    _watching = Lerp(_watching, _held > 0.f && !isHidden ? 1.f : 0.f, BlendFactor(kGlideRate, seconds));
    if (_held > 0.f && isHidden) {
        _fallTop = Dot(target, up);
    }
    const Vector3 aim = Lerp(seen, Lerp(_pivot + up * _held, _pivot, _watching), _reach) - position;
    const Quaternion looking = Normalized(aim) == Vector3{} ? _frame : LookRotation(aim, _frame * kUp);
    const Quaternion rotation = looking * AngleAxis(-_aimAbove, kRight);
    _camera->SetPositionAndRotation(position, Slerp(rotation, _forcedRotation, _forcedShare));
    _forcedShare = _forcedShare > 1e-3f ? _forcedShare * (1.f - BlendFactor(kGlideRate, seconds)) : 0.f;
}

void OrbitRig::Follow(const Vector3& target, float seconds) {
    const Vector3 up = _follow->up();
    const Vector3 moved = target - std::exchange(_lastTarget, target);
    const float stride = Length(ProjectOnPlane(moved, up));
    _staysBehind = _staysBehind && (stride < 1e-3f || stride > 1.f);
    if (Length(moved) > TeleportDistance(seconds)) {
        StartBehind(target);
    } else if (_staysBehind) {
        _pivot = target;
        _frame = _follow->rotation();
    }

    _frame = Normalized(FromToRotation(_frame * kUp, up) * _frame);
    const Vector3 trail = _pivot - target;
    const Vector3 vertical = Project(trail, up);
    _pivot = target + ClampLength((trail - vertical) * (1.f - BlendFactor(_sharpness.x, seconds)) +
                                      vertical * (1.f - BlendFactor(_sharpness.y, seconds)),
                                  kLongestTrail);

    // A fall ends where it slows down or stops over something. What stops in mid-air, as a faller does that the fall
    // has killed, has not landed.
    const float rise = Dot(moved, up);
    if (rise > 0.f || (rise >= -kFallingSpeed * seconds && Physics::Raycast(target, -up, kFootingReach, _obstacles))) {
        _fallTop = Dot(target, up);
    }
    // Held at once as it falls, and let down as smoothly as the pivot follows a step.
    const float held = std::max(0.f, _fallTop - kHeldDrop - Dot(_pivot, up));
    _held = held >= _held ? held : Lerp(_held, held, BlendFactor(_sharpness.y, seconds));
}

void OrbitRig::StartBehind(const Vector3& target) {
    _pivot = _lastTarget = target;
    _frame = _follow->rotation();
    _elevation = _startElevation;
    _fallTop = Dot(target, _frame * kUp);
    _ducking = _forcedShare = _held = _watching = 0.f;
    _reach = 1.f;
}

void OrbitRig::Turn(const Vector2& input) {
    if (input != Vector2{}) {
        _staysBehind = false;
        _frame = _frame * AngleAxis(input.x * _speed.x, kUp);
        _elevation = Clamp01(_elevation - input.y * _speed.y);
    }
}

/// Goes on until it is behind, since a wall beside it would otherwise leave it looking along the wall.
void OrbitRig::SwingBehind(float seconds) {
    constexpr float kBehind = 2.f;  ///< Degrees.
    const Vector3 up = _frame * kUp;
    const Vector3 heading = ProjectOnPlane(_follow->forward(), up);
    if (Normalized(heading) == Vector3{}) {
        _isSwinging = false;
        return;
    }
    const Quaternion behind = LookRotation(heading, up);
    _frame = Slerp(_frame, behind, BlendFactor(kSwingRate, seconds));
    _isSwinging = Angle(_frame, behind) > kBehind;
}

// On the parabola through the three orbits.
Vector3 OrbitRig::OrbitPosition() const {
    const float t = 2.f * _elevation - 1.f;
    const float weights[] = {t * (t + 1.f) / 2.f, 1.f - t * t, t * (t - 1.f) / 2.f};
    Vector3 offset;
    for (size_t index = 0; index < _orbits.size(); ++index) {
        offset += Vector3{0.f, _orbits[index].height, -_orbits[index].radius} * weights[index];
    }
    return _pivot + _frame * (offset + kUp * _held);
}

Vector3 OrbitRig::KeepInSight(const Vector3& seen, const Vector3& wanted, float seconds) {
    const Vector3 up = _frame * kUp;
    const auto sweepTo = [&](const Vector3& end) {
        return Physics::Sweep({seen, seen, _clearance}, end - seen, Distance(seen, end), _obstacles);
    };

    // Under a ceiling, or under a wall that stands over what it follows, as over a doorway that a small character has
    // gone through. It ducks at once, as it comes in front of a wall: sinking slowly, it would meet the ceiling on the
    // way and come right up to what it follows.
    float ducking = 0.f;
    if (const auto hit = sweepTo(wanted);
        hit && (Dot(hit->normal, up) < -0.5f || (Dot(hit->normal, up) < 0.5f && Dot(hit->point - seen, up) > 0.f))) {
        ducking = std::max(0.f, Dot(wanted - hit->point, up) + 1.25f * _clearance);
    }
    _ducking = ducking >= _ducking ? ducking : Lerp(_ducking, ducking, BlendFactor(kRecoveryRate, seconds));

    const Vector3 ducked = wanted - up * _ducking;
    const float distance = Distance(seen, ducked);
    GatherSolids(seen, ducked);
    const auto hit = sweepTo(ducked);
    float room = hit ? hit->distance / distance : 1.f;
    if (const auto entry = _solids.FirstEntry(seen, ducked, DrawnSolids::kWallOpacity, kThinnestWall, IsStill)) {
        room = std::min(room, std::max(0.f, *entry - _clearance / distance));
    }
    _reach = std::min(room, Lerp(_reach, 1.f, BlendFactor(kRecoveryRate, seconds)));
    return Lerp(seen, ducked, _reach);
}

Vector3 OrbitRig::SubjectPoint(float share) const {
    const float height = _subjectMotor ? _subjectMotor->capsuleHeight() : _subjectHeight;
    return _subject->position() + _subject->up() * (height * share);
}

void OrbitRig::GatherSolids(const Vector3& seen, const Vector3& wanted) {
    Bounds region = Bounds::Around(seen, Vector3{_clearance});
    region.Enclose(Bounds::Around(wanted, Vector3{_clearance}));
    for (const float share : kSightLines) {
        if (_subject) {
            const Vector3 point = SubjectPoint(share);
            region.Enclose({point, point});
        }
    }
    const Vector3 ahead = seen - wanted;
    const Quaternion facing = Normalized(ahead) == Vector3{} ? _frame : LookRotation(ahead, _frame * kUp);
    _solids.Gather({wanted, facing, _lens ? _lens->lens() : Lens{}, Vector2{Screen::size()}}, region, _subject.get());
}

void OrbitRig::FadeWhatIsInTheWay(const Vector3& position, float seconds) {
    for (Faded& faded : _faded) {
        faded.isInTheWay = false;
    }
    const auto mark = [this](Ref<SceneObject> root) {
        auto faded = std::ranges::find(_faded, root, &Faded::root);
        if (faded == _faded.end()) {
            // An entry that has done its work is used again, with the memory its list already has.
            faded = std::ranges::find(_faded, Ref<SceneObject>{}, &Faded::root);
            if (faded == _faded.end()) {
                faded = _faded.emplace(_faded.end());
            }
            faded->root = root;
            faded->renderers.clear();
            faded->opacity = 1.f;
        }
        faded->isInTheWay = true;
    };

    // Into `_inTheWay`, what crosses the sight lines and is thinner than that somewhere.
    const auto gatherOnSightLines = [&](float thickest) {
        _inTheWay.clear();
        for (const float share : _subject ? std::span(kSightLines) : std::span<const float>()) {
            _solids.AddEntered(position, SubjectPoint(share), _inTheWay, thickest);
        }
    };

    gatherOnSightLines(std::numeric_limits<float>::infinity());
    for (const Renderer* renderer : _inTheWay) {
        if (const Ref<SceneObject> walker = WalkerShowing(*renderer)) {
            mark(walker);
        }
    }
    gatherOnSightLines(kThinnestWall);
    _solids.AddNear(position, kNearestThinSolid, kThinnestWall, _inTheWay);
    for (const Renderer* renderer : _inTheWay) {
        if (!WalkerShowing(*renderer)) {
            mark(renderer->sceneObject());
        }
    }
    if (const Ref<Motor>& motor = _subjectMotor) {
        const Vector3 feet = SubjectPoint(0.f);
        const Vector3 along = SubjectPoint(1.f) - feet;
        const float share = Clamp01(Dot(position - feet, along) / std::max(Dot(along, along), 1e-6f));
        if (Distance(position, feet + along * share) < motor->capsuleRadius() * kSubjectRoom + _clearance) {
            mark(_subject->sceneObject());
        }
    }
    // Whatever the camera stands in, which backing away did not spare it, as when something comes onto it.
    _inTheWay.clear();
    _solids.AddHolding(position, _inTheWay);
    for (const Renderer* renderer : _inTheWay) {
        const Ref<SceneObject> walker = WalkerShowing(*renderer);
        mark(walker ? walker : renderer->sceneObject());
    }

    const float step = seconds * (1.f - kFadedOpacity) / kFadeSeconds;
    for (Faded& faded : _faded) {
        if (!faded.root) {
            faded.root = {};  // Destroyed: the entry is free again.
            continue;
        }
        faded.opacity = MoveTowards(faded.opacity, faded.isInTheWay ? kFadedOpacity : 1.f, step);
        // Asked for again only when the tree has changed, which a quiet frame leaves alone.
        if (faded.renderers.empty() || faded.foundAt != World::hierarchyVersion()) {
            faded.root->GetComponentsInChildren(faded.renderers, Search::All);
            faded.foundAt = World::hierarchyVersion();
        }
        for (const Ref<Renderer>& renderer : faded.renderers) {
            if (renderer) {
                renderer->SetOpacity(faded.opacity);
            }
        }
        if (faded.opacity == 1.f) {
            faded.root = {};
        }
    }
}

}  // namespace Platform
